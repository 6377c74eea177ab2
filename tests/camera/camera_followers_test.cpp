/*
 * Moves a camera or a target, steps frames and checks where each follower ends up. CameraFollow is
 * measured in physics steps, so its tests go through FixedSteps, while the other followers are
 * stepped by ordinary frames. The fixture supplies the main camera, which CameraFollow moves and
 * the other components refer to.
 */
#include <gtest/gtest.h>

#include <limits>

#include "camera/CameraFollow.h"
#include "camera/FollowCam.h"
#include "camera/FollowCamOffset.h"
#include "camera/ScreenFixture.h"
#include "camera/UnFollowCam.h"
#include "engine/time/Time.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::SceneObject;
using Engine::Vec3;

class CameraFollowers : public Testing::ScreenTest {
 protected:
  // Each frame lasts one fixed step, so n frames stand for n physics steps and the easing can be
  // worked out exactly.
  void FixedSteps(int n) { Step(n, Engine::Time::kFixedDeltaTime); }
  // Puts the camera and a new target in place and attaches a CameraFollow to the camera; nothing
  // moves until a step runs.
  CameraFollow* Follower(Vec3 from, Vec3 targetAt, Vec3 offset, float smooth) {
    cam->transform().SetPosition(from);
    SceneObject* target = SceneObject::Create("Target");
    target->transform().SetPosition(targetAt);
    auto* follow = cam->gameObject().AddComponent<CameraFollow>();
    follow->target = target;
    follow->offset = offset;
    follow->smoothFactor = smooth;
    return follow;
  }
  Vec3 CamAt() const { return cam->transform().position(); }
};

struct FollowCase {
  const char* name;
  Vec3 from, targetAt, offset;
  float smooth;
  Vec3 after;  // one physics step later
};
void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class CameraFollowStep : public CameraFollowers, public ::testing::WithParamInterface<FollowCase> {};

// TargetAbove heads for target plus offset, (3, 12): a tenth of the way from (1, 2) gives x 1 +
// 0.2 and y 2 + 1. The test for a lower target looks at the target without its offset: in
// NeverBelowZero both heights are 0.5, so the camera does ease towards (-20, -29.5), and x and y
// are then held at 0.
TEST_P(CameraFollowStep, EasesUpwardsOnlyAndNeverBelowZero) {
  const FollowCase& c = GetParam();
  Follower(c.from, c.targetAt, c.offset, c.smooth);
  FixedSteps(1);
  EXPECT_NEAR(CamAt().x, c.after.x, 1e-5f);
  EXPECT_NEAR(CamAt().y, c.after.y, 1e-5f);
  // Depth is not eased: WholeWayAtMost starts at -3 and is at -10 after one step.
  EXPECT_EQ(CamAt().z, c.after.z);
}

// smooth 5 x 0.02 s: a tenth of the way per step; 100 clamps to the whole way.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraFollowStep,
    ::testing::Values(FollowCase{"TargetAbove", {1, 2, -10}, {0, 12, 0}, {3, 0, 0}, 5, {1.2f, 3, -10}},
                      FollowCase{"TargetBelowLeavesItAlone", {1, 2, -10}, {0, 1, 0}, {3, 0, 0}, 5, {1, 2, -10}},
                      FollowCase{"NeverBelowZero", {0.1f, 0.5f, -10}, {0, 0.5f, 0}, {-20, -30, 0}, 5, {0, 0, -10}},
                      FollowCase{"WholeWayAtMost", {0, 0, -3}, {0, 4, 0}, {1, 1, 0}, 100, {1, 5, -10}},
                      FollowCase{"NotANumberEasesNothing", {1, 2, -10}, {0, 12, 0}, {3, 0, 0},
                                 std::numeric_limits<float>::quiet_NaN(), {1, 2, -10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraFollowers, AFollowTargetThatIsGoneStopsFollowing) {
  CameraFollow* follow = Follower({1, 2, -10}, {0, 12, 0}, {3, 0, 0}, 5);
  Engine::Destroy(follow->target.Get());
  FixedSteps(1);  // gone at the end of this frame
  // Taken after the step in which the target goes, since the camera may still move during it.
  const Vec3 left = CamAt();
  FixedSteps(3);
  EXPECT_EQ(CamAt(), left);
}

TEST_F(CameraFollowers, FollowCamRemembersTheCameraItsPlaceAndTheCameraSize) {
  Engine::Screen::SetSize(1080, 1920);
  SceneObject* o = SceneObject::Create("Cloud");
  o->transform().SetPosition({2, 3, 0});
  auto* follow = o->AddComponent<FollowCam>();
  EXPECT_EQ(follow->cam(), cam);
  EXPECT_EQ(follow->startingPos(), (Vec3{2, 3, 0}));
  // The height is twice the half height, 19.2, and the width is 19.2 * 1080 / 1920 = 10.8.
  EXPECT_NEAR(follow->camSize().x, 10.8f, 1e-5f);
  EXPECT_NEAR(follow->camSize().y, 19.2f, 1e-5f);
  cam->transform().SetPosition({0, 5, -10});
  Step(3);
  EXPECT_EQ(o->transform().position(), (Vec3{2, 3, 0})) << "it does nothing per frame";
}

TEST_F(CameraFollowers, FollowCamOffsetKeepsToTheCamerasHeightAndDriftsByItsXOffset) {
  SceneObject* o = SceneObject::Create("Cloud");
  o->transform().SetPosition({2, 3, 0});
  auto* follow = o->AddComponent<FollowCamOffset>();
  follow->offset = {0.5f, 4, 7};
  cam->transform().SetPosition({0, 6, -10});
  Step(2);
  // The x offset is added each frame, 2 + 2 * 0.5 = 3. The height is the camera's plus the offset,
  // 6 + 4, and the depth is the offset's own 7.
  EXPECT_EQ(o->transform().position(), (Vec3{3, 10, 7}));
  Engine::Destroy(&cam->gameObject());
  Step();  // gone at the end of this frame
  const Vec3 left = o->transform().position();
  Step(2);
  EXPECT_EQ(o->transform().position(), left) << "without its camera it stays";
}

TEST_F(CameraFollowers, UnFollowCamStaysPutUnderAMovingCamera) {
  // As a child of the camera the sign would be carried up by 4 to (1, 5, 0) unless the component
  // held its world position.
  SceneObject* o = SceneObject::Create("Sign", &cam->transform());
  o->transform().SetPosition({1, 1, 0});
  o->AddComponent<UnFollowCam>();
  cam->transform().SetPosition({0, 4, -10});
  Step();
  EXPECT_EQ(o->transform().position(), (Vec3{1, 1, 0}));
}

}  // namespace
}  // namespace Tavrin::Plumeward
