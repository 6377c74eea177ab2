/*
 * Checks the tween helpers for scale, position, rotation, fill and fade by starting one and
 * stepping the engine to chosen moments. Checks right after the call show which start values apply
 * at once; later ones show the end value and that the callback ran once. Waits are a little longer
 * than the nominal durations, because a tween ends on a frame and not exactly on time. Other tests
 * cover paused game time, killed tweens and null targets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/TweenUltis.h"
#include "support/EngineFixture.h"

namespace Tavrin {
namespace {

using Engine::SceneObject;
using Engine::Time;
using Engine::Vec2;
using Engine::Vec3;
using Calls = std::vector<std::string>;

class TweenUltisTest : public Testing::EngineTest {
 protected:
  Engine::Transform& NewTransform(const char* name = "target") { return SceneObject::Create(name)->transform(); }
  // Reads x alone, which stands for the whole scale where all axes are scaled alike.
  static float ScaleOf(const Engine::Transform& t) { return t.localScale().x; }
};

// Times at which the scale peaked, sampled every frame.
std::vector<double> Peaks(const std::vector<std::pair<double, float>>& samples) {
  std::vector<double> peaks;
  // A peak must rise above the sample before it and not be passed by the one after, so a flat top
  // counts once: 1.1, 1.2, 1.2, 1.0 gives one peak, at the first 1.2. The first and last samples
  // lack a neighbour and cannot be peaks. Writing i + 1 < size also keeps an empty list from
  // wrapping round below zero.
  for (size_t i = 1; i + 1 < samples.size(); ++i)
    if (samples[i].second > samples[i - 1].second && samples[i].second >= samples[i + 1].second)
      peaks.push_back(samples[i].first);
  return peaks;
}

TEST_F(TweenUltisTest, ScaleBlinkLoopRestartsItsPulseEveryTwoTimesPlusTheRate) {
  for (bool unscaled : {false, true}) {
    SCOPED_TRACE(unscaled ? "real time" : "game time");
    // The first peak is compared with 0.35 on the clock itself, so each pass has to begin with a
    // clock started afresh.
    RestartApplication();
    Engine::Transform& t = NewTransform();
    auto* host = SceneObject::Create("host")->AddComponent<Engine::Component>();
    host->StartRoutine(TweenUltis::ScaleBlinkLoop(&t, 1.2f, 1.0f, 0.35f, 0.1f, unscaled));
    // Real-time pulses go on while the game is paused.
    if (unscaled) Time::SetTimeScale(0);
    std::vector<std::pair<double, float>> samples;
    // Four seconds at sixty frames each. One pulse takes 0.35 out, 0.35 back and 0.1 of rest, 0.8
    // in all, so peaks fall near 0.35, 1.15, 1.95, 2.75 and 3.55.
    for (int i = 0; i < 60 * 4; ++i) {
      Step();
      samples.emplace_back(Time::unscaledTime(), ScaleOf(t));
    }
    std::vector<double> peaks = Peaks(samples);
    ASSERT_GE(peaks.size(), 4u);
    // A peak is only seen on a frame, so its time may be off by about one; hence the tolerance of
    // a frame and a half.
    EXPECT_NEAR(peaks[0], 0.35, 1.5 * kFrame);
    for (size_t i = 1; i < peaks.size(); ++i) EXPECT_NEAR(peaks[i] - peaks[i - 1], 0.8, 1.5 * kFrame);
    float highest = 0;
    for (const auto& [time, scale] : samples) highest = std::max(highest, scale);
    EXPECT_NEAR(highest, 1.2f, 1e-4f);
  }
}

TEST_F(TweenUltisTest, ScaleBlinkLoopStopsWithTheCallersRoutines) {
  Engine::Transform& t = NewTransform();
  auto* host = SceneObject::Create("host")->AddComponent<Engine::Component>();
  host->StartRoutine(TweenUltis::ScaleBlinkLoop(&t, 1.5f, 1.0f, 0.2f, 0.1f));
  // A pulse lasts 0.2 + 0.2 + 0.1 = 0.5, so the routine is stopped 0.1 into the second one, on its
  // way out. The scale still returns to 1. Both later checks fall 0.1 into what would be a further
  // pulse, so a loop still running would show up as a larger scale.
  StepSeconds(0.6);
  host->StopAllRoutines();
  StepSeconds(1);
  EXPECT_NEAR(ScaleOf(t), 1.0f, 1e-4f);
  StepSeconds(1);
  EXPECT_NEAR(ScaleOf(t), 1.0f, 1e-4f);
}

TEST_F(TweenUltisTest, ScaleBlinkGoesOutAndBackFromItsStartScale) {
  Engine::Transform& t = NewTransform();
  t.SetLocalScale({3, 3, 3});
  TweenUltis::ScaleBlink(&t, 1, 1.4f, 0.2f);
  // The start argument replaces the scale of 3 at once, before any frame has passed.
  EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
  StepSeconds(0.2);
  EXPECT_NEAR(ScaleOf(t), 1.4f, 1e-3f);
  StepSeconds(0.22);
  EXPECT_NEAR(ScaleOf(t), 1.0f, 1e-4f);
  // A blink restarted halfway completes the running one first.
  TweenUltis::ScaleBlink(&t, 1, 1.4f, 0.2f);
  StepSeconds(0.1);
  // Started 0.1 into the running blink. The end value of 2 shows that the first blink no longer
  // pulls the scale back to 1.
  TweenUltis::ScaleBlink(&t, 2, 2.5f, 0.2f);
  EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
  StepSeconds(0.45);
  EXPECT_NEAR(ScaleOf(t), 2.0f, 1e-4f);
}

TEST_F(TweenUltisTest, ScaleAnimCallsBackAtItsEnd) {
  Engine::Transform& t = NewTransform();
  int done = 0;
  TweenUltis::ScaleAnim(&t, 0, 1, 0.25f, [&] { ++done; });
  EXPECT_EQ(ScaleOf(t), 0);
  // The animation takes 0.25, so the checks at 0.2 and 0.3 lie on either side of its end.
  StepSeconds(0.2);
  EXPECT_EQ(done, 0);
  StepSeconds(0.1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(ScaleOf(t), 1);
}

TEST_F(TweenUltisTest, GameTimeAnimationsWaitWhileTheGameIsPausedRealTimeOnesDoNot) {
  Engine::Transform& game = NewTransform("game");
  Engine::Transform& real = NewTransform("real");
  Time::SetTimeScale(0);
  // The last argument picks the clock: false follows game time, which stands still here, and true
  // follows real time.
  TweenUltis::ScaleAnim(&game, 0, 1, 0.2f, {}, false);
  TweenUltis::ScaleAnim(&real, 0, 1, 0.2f, {}, true);
  StepSeconds(0.5);
  EXPECT_EQ(ScaleOf(game), 0);
  EXPECT_EQ(ScaleOf(real), 1);
}

TEST_F(TweenUltisTest, LineMoveInOutSlidesInWaitsASecondLeavesMirroredThenComesBack) {
  auto* rect = Engine::RectTransform::Create("banner");
  rect->SetAnchoredPosition({600, 200});
  Calls calls;
  // Timeline: 0.3 to slide in, 1 of waiting, 0.3 to slide out, so the end comes at about 1.6. The
  // checks fall at 0.32, 1.27, 1.47 and 1.67. The banner enters from x = 600, leaves towards
  // negative x, and is put back at 600 once it is out.
  TweenUltis::LineMoveInOut(
      rect, {0, 200}, 0.3f, false, [&] { calls.push_back("in"); }, [&] { calls.push_back("out"); });
  StepSeconds(0.32);
  EXPECT_EQ(calls, Calls{"in"});
  EXPECT_NEAR(rect->anchoredPosition().x, 0, 0.01f);
  StepSeconds(0.95);
  EXPECT_NEAR(rect->anchoredPosition().x, 0, 0.01f) << "still waiting";
  StepSeconds(0.2);
  EXPECT_LT(rect->anchoredPosition().x, -100) << "leaving towards -x";
  StepSeconds(0.2);
  EXPECT_EQ(calls, (Calls{"in", "out"}));
  EXPECT_EQ(rect->anchoredPosition(), (Vec2{600, 200}));
}

TEST_F(TweenUltisTest, FillAmountAnimFillsInGameTimeThenCallsBack) {
  auto* image = SceneObject::Create("bar")->AddComponent<Engine::UiImage>();
  image->SetFillAmount(0);
  int done = 0;
  TweenUltis::FillAmountAnim(image, 0.6f, 0.2f, [&] { ++done; });
  StepSeconds(0.25);
  EXPECT_NEAR(image->fillAmount(), 0.6f, 1e-5f);
  EXPECT_EQ(done, 1);
  // Without an image the callback is dropped too, so the count stays at 1.
  TweenUltis::FillAmountAnim(nullptr, 1, 0.1f, [&] { ++done; });
  StepSeconds(0.2);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenUltisTest, FadesJumpToTheStartAlphaThenGoToTheEnd) {
  auto* group = SceneObject::Create("group")->AddComponent<Engine::CanvasGroup>();
  auto* image = SceneObject::Create("image")->AddComponent<Engine::UiImage>();
  auto* text = SceneObject::Create("text")->AddComponent<Engine::Text>();
  int textDone = 0;
  TweenUltis::CanvasGroup_Fade(group, 0, 1, 0.2f);
  TweenUltis::Image_Fade(image, 1, 0.25f, 0.2f);
  TweenUltis::Text_Fade(text, 0.5f, 0, 0.2f, false, [&] { ++textDone; });
  // No frame has passed yet, so these alphas come from the calls themselves.
  EXPECT_EQ(group->alpha(), 0);
  EXPECT_EQ(image->color().a, 1);
  EXPECT_EQ(text->color().a, 0.5f);
  StepSeconds(0.25);
  EXPECT_NEAR(group->alpha(), 1, 1e-5f);
  EXPECT_NEAR(image->color().a, 0.25f, 1e-5f);
  EXPECT_NEAR(text->color().a, 0, 1e-5f);
  EXPECT_EQ(textDone, 1);
}

TEST_F(TweenUltisTest, RotScaleKeepsTheOtherAnglesTurnsThenScales) {
  Engine::Transform& t = NewTransform();
  t.SetLocalEulerAngles({10, 20, 0});
  int done = 0;
  // The turn takes 0.2 and the scaling another 0.2 after it, with the callback at the very end. At
  // 0.21 the angle is complete while the scale has barely left 1, which the wide tolerance of 0.2
  // allows for.
  TweenUltis::RotScale(&t, 2, 90, 0.2f, false, [&] { ++done; });
  StepSeconds(0.21);
  EXPECT_NEAR(t.localEulerAngles().z, 90, 1e-3f);
  EXPECT_EQ(t.localEulerAngles().x, 10);
  EXPECT_EQ(t.localEulerAngles().y, 20);
  EXPECT_NEAR(ScaleOf(t), 1, 0.2f) << "scaling only starts now";
  EXPECT_EQ(done, 0);
  StepSeconds(0.21);
  EXPECT_NEAR(ScaleOf(t), 2, 1e-4f);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenUltisTest, FxMergeTwoPartsTheUnitsAndCallsBackWhenTheSecondIsBack) {
  Engine::Transform& a = NewTransform("a");
  Engine::Transform& b = NewTransform("b");
  int done = 0;
  // Both units start from the given point and part by 0.5 along y: from 2 down to 1.5 for the
  // first and up to 2.5 for the second. They are back at 2 after another 0.2, and only then does
  // the callback run.
  TweenUltis::FxMergeTwo({1, 2, 0}, &a, &b, 0.2f, [&] { ++done; });
  EXPECT_EQ(a.localPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(b.localPosition(), (Vec3{1, 2, 0}));
  StepSeconds(0.2);
  EXPECT_NEAR(a.localPosition().y, 1.5f, 1e-4f);
  EXPECT_NEAR(b.localPosition().y, 2.5f, 1e-4f);
  EXPECT_EQ(done, 0);
  StepSeconds(0.22);
  EXPECT_NEAR(a.localPosition().y, 2, 1e-4f);
  EXPECT_NEAR(b.localPosition().y, 2, 1e-4f);
  EXPECT_EQ(a.localPosition().x, 1);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenUltisTest, KillingStopsTweensWhereTheyAreWithoutCallingBack) {
  Engine::Transform& a = NewTransform("a");
  Engine::Transform& b = NewTransform("b");
  auto* image = SceneObject::Create("image")->AddComponent<Engine::UiImage>();
  image->SetFillAmount(0);
  int done = 0;
  TweenUltis::ScaleAnim(&a, 0, 1, 0.4f, [&] { ++done; });
  TweenUltis::ScaleAnim(&b, 0, 1, 0.4f, [&] { ++done; });
  TweenUltis::FillAmountAnim(image, 1, 0.4f, [&] { ++done; });
  StepSeconds(0.1);
  TweenUltis::KillTween(&a);
  TweenUltis::KillTween(image);
  TweenUltis::KillTween(static_cast<Engine::Component*>(nullptr));
  // Taken right after the kill, a quarter of the way through. Exact equality half a second later
  // shows that neither value moved again, and the single callback counted is b's.
  const float aAt = ScaleOf(a), fillAt = image->fillAmount();
  StepSeconds(0.5);
  EXPECT_EQ(ScaleOf(a), aAt);
  EXPECT_EQ(image->fillAmount(), fillAt);
  EXPECT_EQ(ScaleOf(b), 1);
  EXPECT_EQ(done, 1);

  TweenUltis::ScaleAnim(&a, 0, 1, 0.4f, [&] { ++done; });
  TweenUltis::ScaleAnim(&b, 0, 1, 0.4f, [&] { ++done; });
  StepSeconds(0.1);
  // Both tweens are cut off at 0.1 of 0.4, so the scales stay below 1 and the count keeps the 1
  // from the first half.
  TweenUltis::KillAllTweens();
  StepSeconds(0.5);
  EXPECT_LT(ScaleOf(a), 1);
  EXPECT_LT(ScaleOf(b), 1);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenUltisTest, NothingHappensWithoutATarget) {
  int calls = 0;
  TweenUltis::ScaleBlink(nullptr, 1, 2, 0.1f);
  TweenUltis::ScaleAnim(nullptr, 1, 2, 0.1f, [&] { ++calls; });
  TweenUltis::LineMoveInOut(nullptr, {}, 0.1f, false, [&] { ++calls; }, [&] { ++calls; });
  TweenUltis::Image_Fade(nullptr, 0, 1, 0.1f);
  TweenUltis::RotScale(nullptr, 1, 90, 0.1f, false, [&] { ++calls; });
  TweenUltis::FxMergeTwo({}, nullptr, nullptr, 0.1f, [&] { ++calls; });
  auto* host = SceneObject::Create("host")->AddComponent<Engine::Component>();
  host->StartRoutine(TweenUltis::ScaleBlinkLoop(nullptr, 1, 2, 0.1f, 0.1f));
  // Ten times the 0.1 duration, long enough for a callback that was merely delayed to be counted.
  StepSeconds(1);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Tavrin
