/*
 * Checks how a canvas takes its screen area and scale from a camera's viewport, and that it
 * returns to the full 1080 x 1920 screen when it has no camera or the camera has been destroyed.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/UiFixture.h"

namespace Tavrin::Engine {
namespace {

class CanvasCameraTest : public Testing::UiTest {
 protected:
  // The right half of the screen.
  static Camera* RightHalfCamera() {
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->rect = {0.5f, 0, 0.5f, 1};
    return camera;
  }
};

TEST_F(CanvasCameraTest, APointedCanvasCoversItsCamerasViewportAndIsScaledToIt) {
  Canvas* canvas = MakeCanvas();
  canvas->worldCamera = RightHalfCamera();
  EXPECT_EQ(canvas->pixelRect(), (Rect{540, 0, 540, 1920}));
  // 540 x 1920 of screen keeps the 1080 x 1920 reference whole: half scale.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  EXPECT_EQ(canvas->size(), (Vec2{1080, 3840}));
  MakeButton("Middle", Root(canvas), {}, {100, 100});
  Step();
  EXPECT_EQ(canvas->rectTransform()->screenRect(), (Rect{540, 0, 540, 1920}));
  // The viewport's centre is 540 + 270 = 810. At half scale the 100 unit button spans x 785 to
  // 835, so the screen centre at x 540 misses it.
  EXPECT_EQ(events->Raycast({810, 960})->name(), "Middle");
  EXPECT_EQ(events->Raycast(At(0, 0)), nullptr);
}

TEST_F(CanvasCameraTest, WithoutACameraOrOnceItIsGoneTheCanvasCoversTheScreen) {
  Canvas* canvas = MakeCanvas();
  EXPECT_EQ(canvas->pixelRect(), (Rect{0, 0, 1080, 1920}));
  Camera* camera = RightHalfCamera();
  canvas->worldCamera = camera;
  Destroy(&camera->gameObject());
  Step();
  EXPECT_EQ(canvas->pixelRect(), (Rect{0, 0, 1080, 1920}));
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
}

}  // namespace
}  // namespace Tavrin::Engine
