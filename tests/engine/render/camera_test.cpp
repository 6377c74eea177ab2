/*
 * Checks how a Camera converts between screen, viewport and world points, how its aspect is chosen
 * and which camera counts as main. The fixture's 200 x 100 screen and default size of 5 give 10
 * pixels per unit, so expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderFixture.h"

namespace Tavrin::Engine {
namespace {

using CameraTest = Testing::RenderTest;

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(CameraTest, ScreenPointsMapToTheVisibleWorld) {
  // 200 x 100 pixels, size 5: the camera at (1, 2) sees x -9..11 and y -3..7.
  Camera* cam = MakeCamera({1, 2, -10});
  struct Case {
    const char* name;
    Vec3 screen, world;
  } cases[] = {
      {"bottom left", {0, 0, 0}, {-9, -3, -10}},
      {"top right", {200, 100, 0}, {11, 7, -10}},
      {"centre", {100, 50, 0}, {1, 2, -10}},
      {"a pointer", {150, 25, 0}, {6, -0.5f, -10}},
      {"10 in front", {0, 100, 10}, {-9, 7, 0}},
  };
  // Each row is tested both ways. For the pointer, (150 - 100) / 10 + 1 = 6 and (25 - 50) / 10 + 2
  // = -0.5; screen z is added to the camera's z.
  for (const Case& c : cases) {
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, c.name);
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, c.name);
  }
}

TEST_F(CameraTest, ViewportAndWorldAreInverses) {
  // Size is half the visible height: 2 gives 4 units high and, at aspect 2, 8 wide, so x runs from
  // -7 to 1.
  Camera* cam = MakeCamera({-3, 4, -10}, 2);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  ExpectNear(cam->ViewportToWorldPoint({0, 0, 0}), {-7, 2, -10}, "bottom left");
  ExpectNear(cam->ViewportToWorldPoint({1, 1, 0}), {1, 6, -10}, "top right");
  // Includes points far outside the view, which must come back unclamped.
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{-5.5f, 3.25f, 2}, Vec3{100, -40, -1}})
    ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p, "round trip");
  ExpectNear(cam->WorldToViewportPoint({-3, 4, 0}), {0.5f, 0.5f, 10}, "z is the distance in front");
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
  Camera* cam = MakeCamera();
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  Screen::SetSize(1080, 1920);
  EXPECT_FLOAT_EQ(cam->aspect(), 0.5625f);
  cam->SetAspect(1.5f);
  EXPECT_FLOAT_EQ(cam->aspect(), 1.5f);
  // The right edge lies at 5 x 1.5 = 7.5.
  ExpectNear(cam->ViewportToWorldPoint({1, 0.5f, 0}), {7.5f, 0, -10}, "width follows the set aspect");
  cam->ResetAspect();
  EXPECT_FLOAT_EQ(cam->aspect(), 0.5625f);
}

TEST_F(CameraTest, ARectDrawsIntoPartOfTheScreen) {
  Camera* cam = MakeCamera();
  cam->rect = {0.5f, 0, 0.5f, 1};  // the right half: 100 x 100 pixels, aspect 1
  EXPECT_EQ(cam->pixelWidth(), 100);
  EXPECT_EQ(cam->pixelHeight(), 100);
  EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
  // Screen points count from the whole screen's corner, so x = 100 is the rect's left edge.
  ExpectNear(cam->ScreenToWorldPoint({100, 0, 10}), {-5, -5, 0}, "the rect's bottom left");
  ExpectNear(cam->ScreenToWorldPoint({150, 50, 10}), {0, 0, 0}, "the rect's centre");
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  SceneObject::Create("minimap")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr) << "untagged";
  Camera* first = MakeCamera();
  Camera* second = MakeCamera();
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Only the untagged minimap is left: the list omits disabled cameras and those on inactive
  // objects.
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}

}  // namespace
}  // namespace Tavrin::Engine
