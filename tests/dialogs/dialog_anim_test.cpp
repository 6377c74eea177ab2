/*
 * Checks DialogAnim on a bare root, frame and panel, with no dialog or registry involved. The
 * fixture lets the component record the panel's resting place, and the parameterised suites then
 * run the openings and the simpler closings through Play, which compares the start pose, the
 * moment of the callback and the end pose. Sliding spins, paused time, an authored panel, a
 * missing panel and destruction in mid-animation have tests of their own. Linear easing makes the
 * angle part-way through predictable.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "dialogs/DialogAnim.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace Tavrin::Panekit {
namespace {

using Engine::RectTransform;
using Engine::Vec2;
using Engine::Vec3;

constexpr Vec2 kArea{1080, 1920};
// Off zero on both axes, so an animation that came back to the origin instead of the recorded
// position would fail.
constexpr Vec2 kRest{40, -60};
// Different lengths, so a test sees which one an animation takes.
constexpr float kInTime = 0.3f;
constexpr float kOutTime = 0.6f;

// The scale is read from x alone and the angle from z, in degrees.
struct Pose {
  Vec2 position;
  float scale;
  float angle;
};

struct AnimCase {
  // An int, so that one struct serves both InAnim and OutAnim; each suite casts it back to its own
  // enum.
  int anim;
  Pose from, to;
  float seconds;
  friend std::ostream& operator<<(std::ostream& os, const AnimCase& c) {
    return os << Engine::EnumName(static_cast<InAnim>(c.anim));
  }
};

class DialogAnimTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* root = RectTransform::Create("Dialog");
    root->SetSizeDelta(kArea);
    auto* frame = RectTransform::Create("Frame", root);
    frame->Stretch();
    panel = RectTransform::Create("Panel", frame);
    panel->SetSizeDelta({600, 400});
    panel->SetAnchoredPosition(kRest);
    // Built inactive, as the registry builds dialogs, so creation sees the panel in place.
    root->gameObject().SetActive(false);
    anim = root->gameObject().AddComponent<DialogAnim>();
    anim->inTime = kInTime;
    anim->outTime = kOutTime;
    anim->inOption.ease = Engine::Ease::Linear;
    anim->outOption.ease = Engine::Ease::Linear;
    // Activation is when DialogAnim records the panel's position and the root's size, so both have
    // to be final by this line.
    root->gameObject().SetActive(true);
  }

  Pose Now() const {
    return {panel->anchoredPosition(), panel->transform().localScale().x, panel->transform().localEulerAngles().z};
  }
  void ExpectPose(const Pose& want, const char* when) const {
    Pose p = Now();
    EXPECT_NEAR(p.position.x, want.position.x, 0.01f) << when;
    EXPECT_NEAR(p.position.y, want.position.y, 0.01f) << when;
    EXPECT_NEAR(p.scale, want.scale, 1e-4f) << when;
    EXPECT_NEAR(p.angle, want.angle, 1e-3f) << when;
  }
  // The pose when the animation starts, that it has not arrived a frame before
  // its length, and that it lands with the callback at its length.
  void Play(const AnimCase& c, bool opening) {
    int completed = 0;
    auto done = [&] { ++completed; };
    if (opening)
      anim->ShowInAnim(done);
    else
      anim->ShowOutAnim(done);
    ExpectPose(c.from, "at the start");
    // The callback has to fall between two frames before the length and one frame after it,
    // because the two steps add up to the length plus one frame. The slack allows for time
    // advancing in whole frames.
    StepSeconds(c.seconds - 2 * kFrame);
    EXPECT_EQ(completed, 0) << "before its length";
    StepSeconds(3 * kFrame);
    EXPECT_EQ(completed, 1);
    ExpectPose(c.to, "at the end");
  }

  RectTransform* panel = nullptr;
  DialogAnim* anim = nullptr;
};

constexpr Pose kAtRest{kRest, 1, 0};
constexpr Pose Off(Vec2 p, float scale = 1, float angle = 0) { return {p, scale, angle}; }
// A slide moves one axis and keeps the other at rest. The moving axis takes the root's size
// itself, not an offset from the resting place: right is x = 1080, not 40 + 1080, with y still
// -60, and up is y = 1920 with x still 40.
constexpr Vec2 kLeft{-kArea.x, kRest.y}, kRight{kArea.x, kRest.y}, kUp{kRest.x, kArea.y}, kDown{kRest.x, -kArea.y};

class OpeningAnimations : public DialogAnimTest, public ::testing::WithParamInterface<AnimCase> {};

TEST_P(OpeningAnimations, StartAndEndWhereTheyShould) {
  anim->inOption.anim = static_cast<InAnim>(GetParam().anim);
  Play(GetParam(), true);
}

// Two animations that grow from scale zero, the second with a half turn, then four slides, then
// the same four slides with a half turn. All of them last inTime.
INSTANTIATE_TEST_SUITE_P(
    EveryInAnim, OpeningAnimations,
    ::testing::Values(AnimCase{0, Off(kRest, 0), kAtRest, kInTime}, AnimCase{1, Off(kRest, 0, 180), kAtRest, kInTime},
                      AnimCase{2, Off(kLeft), kAtRest, kInTime}, AnimCase{3, Off(kRight), kAtRest, kInTime},
                      AnimCase{4, Off(kUp), kAtRest, kInTime}, AnimCase{5, Off(kDown), kAtRest, kInTime},
                      AnimCase{6, Off(kLeft, 1, 180), kAtRest, kInTime},
                      AnimCase{7, Off(kRight, 1, 180), kAtRest, kInTime},
                      AnimCase{8, Off(kUp, 1, 180), kAtRest, kInTime},
                      AnimCase{9, Off(kDown, 1, 180), kAtRest, kInTime}));

class ClosingAnimations : public DialogAnimTest, public ::testing::WithParamInterface<AnimCase> {};

TEST_P(ClosingAnimations, StartAndEndWhereTheyShould) {
  anim->outOption.anim = static_cast<OutAnim>(GetParam().anim);
  // What each one sets first is undone beforehand, so the start pose shows it was set.
  const int a = GetParam().anim;
  // Animation 1 has to bring the angle back from 33 to 0, and those from 2 on have to bring the
  // position back from (5, 5) to kRest, before the first frame. Animation 0 starts from the pose
  // as it is.
  if (a == 1) panel->transform().SetLocalEulerAngles({0, 0, 33});
  if (a >= 2) panel->SetAnchoredPosition({5, 5});
  Play(GetParam(), false);
}

// Every closing animation but Scale lasts inTime; the spin of the sliding
// ones alone lasts outTime, and is checked on its own below.
INSTANTIATE_TEST_SUITE_P(
    EveryOutAnim, ClosingAnimations,
    ::testing::Values(AnimCase{0, kAtRest, Off(kRest, 0), kOutTime}, AnimCase{1, kAtRest, Off(kRest, 0, 180), kInTime},
                      AnimCase{2, kAtRest, Off(kLeft), kInTime}, AnimCase{3, kAtRest, Off(kRight), kInTime},
                      AnimCase{4, kAtRest, Off(kUp), kInTime}, AnimCase{5, kAtRest, Off(kDown), kInTime}));

TEST_F(DialogAnimTest, SlidingSpinsOutTakeOutTimeToTurnAndInTimeToLeave) {
  const struct {
    OutAnim anim;
    Vec2 to;
  } cases[] = {{OutAnim::MoveLeft_Roz, kLeft},
               {OutAnim::MoveRight_Roz, kRight},
               {OutAnim::MoveUp_Roz, kUp},
               {OutAnim::MoveDown_Roz, kDown}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Engine::EnumName(c.anim));
    // After the first pass the panel is still where the last animation left it, turned and off to
    // one side. Angle and scale are set here, but the position is not, so ShowOutAnim itself has
    // to bring it back to kRest.
    panel->transform().SetLocalEulerAngles({0, 0, 33});
    panel->transform().SetLocalScale({1, 1, 1});
    anim->outOption.anim = c.anim;
    int completed = 0;
    anim->ShowOutAnim([&] { ++completed; });
    ExpectPose(kAtRest, "at the start");
    StepSeconds(kInTime + kFrame);
    // The callback goes with the slide, not with the spin, so whoever receives it may find the
    // panel still turning.
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(Now().position.x, c.to.x, 0.01f);
    EXPECT_NEAR(Now().position.y, c.to.y, 0.01f);
    // The turn is just past half way: 180 * 0.3 / 0.6 is 90 degrees, plus what one more frame
    // adds.
    EXPECT_NEAR(Now().angle, 180 * (kInTime + kFrame) / kOutTime, 3.0f) << "still turning";
    // Brings the total to outTime plus one frame, so the turn has ended too.
    StepSeconds(kOutTime - kInTime);
    EXPECT_NEAR(Now().angle, 180, 1e-3f);
  }
}

TEST_F(DialogAnimTest, MoveUpSlidesInFromTheTopInRealTimeWhileTheGameIsPaused) {
  panel->SetAnchoredPosition({});
  // The parent of the panel's parent is the root, which is already active, so this second
  // component records at once and sees the panel at zero. It keeps its own default length and
  // easing instead of the fixture's.
  DialogAnim* fresh = panel->transform().parent()->parent()->gameObject().AddComponent<DialogAnim>();
  ASSERT_EQ(fresh->startingRect(), Vec2{});
  ASSERT_EQ(fresh->rootSize(), kArea);
  fresh->inOption.anim = InAnim::MoveUp;
  // Scaled time stands still from here on, so the animation can only finish if it counts unscaled
  // time.
  Engine::Time::SetTimeScale(0);
  bool done = false;
  fresh->ShowInAnim([&] { done = true; });
  EXPECT_EQ(panel->anchoredPosition(), (Vec2{0, 1920}));
  StepSeconds(0.3 + kFrame);
  EXPECT_TRUE(done);
  EXPECT_EQ(panel->anchoredPosition(), Vec2{});
}

TEST_F(DialogAnimTest, AnAuthoredPanelIsRecordedAtCreation) {
  auto* root = RectTransform::Create("Other");
  root->SetSizeDelta({800, 600});
  auto* deep = RectTransform::Create("Deep", RectTransform::Create("A", RectTransform::Create("B", root)));
  deep->SetAnchoredPosition({12, 34});
  root->gameObject().SetActive(false);
  auto* authored = root->gameObject().AddComponent<DialogAnim>();
  // Set while the root is inactive, because the recording happens on activation. The path is
  // Other, B, A, Deep, so the first child of the first child would be A, and only main leads to
  // Deep.
  authored->main = deep;
  authored->inOption.anim = InAnim::MoveRight;
  root->gameObject().SetActive(true);
  EXPECT_EQ(authored->startingRect(), (Vec2{12, 34}));
  EXPECT_EQ(authored->rootSize(), (Vec2{800, 600}));
  authored->ShowInAnim({});
  // The start is one width of this root, 800, with y kept at the recorded 34.
  EXPECT_EQ(deep->anchoredPosition(), (Vec2{800, 34}));
  StepSeconds(0.4);
  EXPECT_EQ(deep->anchoredPosition(), (Vec2{12, 34}));
}

TEST_F(DialogAnimTest, WithoutAPanelNothingPlaysAndNothingIsCalled) {
  auto* bare = RectTransform::Create("Bare");
  auto* lonely = bare->gameObject().AddComponent<DialogAnim>();
  bool called = false;
  // The root has no children, so there is no panel to find. The callback is dropped rather than
  // run at once, so a caller must not count on it to finish a close when the panel is missing.
  lonely->ShowInAnim([&] { called = true; });
  lonely->ShowOutAnim([&] { called = true; });
  StepSeconds(1);
  EXPECT_FALSE(called);
}

TEST_F(DialogAnimTest, DestroyingTheDialogMidAnimationNeverCallsBack) {
  anim->inOption.anim = InAnim::ScaleRoz;
  bool called = false;
  anim->ShowInAnim([&] { called = true; });
  StepSeconds(0.1);
  // Only 0.1 of the 0.3 seconds has passed. A tween that outlived its panel would reach its end
  // during the second stepped below and call back.
  Engine::Destroy(&anim->gameObject());
  StepSeconds(1);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Tavrin::Panekit
