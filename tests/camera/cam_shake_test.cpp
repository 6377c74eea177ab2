/*
 * Starts shakes on a bare rig object, steps frames and compares the rig's local position with its
 * rest position. The fixture wires CamShake to the rig, and FramesToRest measures a whole shake
 * while checking that its offset stays within the fading amplitude. The tests pin down that a
 * shake ends on time in real seconds, returns to the exact rest position however it ends, rejects
 * non-finite arguments and leaves the game's random sequence alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "camera/CamShake.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::SceneObject;
using Engine::Vec3;

// No component is zero, so a shake that put the rig back at the origin instead of its rest would
// fail.
constexpr Vec3 kRest{1, 2, -3};

class CamShakeTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    rig = SceneObject::Create("Camera Rig");
    rig->transform().SetLocalPosition(kRest);
    // The rig is inactive while the component is added and given its target, so the enable that
    // records the rest position runs with camTransform already set.
    rig->SetActive(false);
    shake = rig->AddComponent<CamShake>();
    shake->camTransform = rig;
    rig->SetActive(true);
  }
  Vec3 Offset() const { return rig->transform().localPosition() - kRest; }

  // Frames until the shake rests again, each checked against its amplitude
  // bound; -1 when it is still shaking after `limit` frames.
  int FramesToRest(float duration, float amount, float factor, int limit = 600) {
    shake->ShakeTrigger(duration, amount, factor);
    for (int frame = 0; frame < limit; ++frame) {
      // The share of the shake still left, read before Step counts it down. The offset may reach
      // amount * left^factor: with 0.25 s left of 0.5 s, amount 0.7 and factor 2 the bound is 0.7
      // * 0.25 = 0.175. A negative factor counts as 0, which means no fading.
      float left = std::max(shake->shakeDuration, 0.0f) / duration;
      Step();
      if (!shake->canShake()) return frame;
      float bound = std::abs(amount) * std::pow(left, std::max(factor, 0.0f));
      EXPECT_LE(Offset().Length(), bound + 1e-5f) << "frame " << frame << " factor " << factor;
    }
    return -1;
  }

  SceneObject* rig = nullptr;
  CamShake* shake = nullptr;
};

TEST_F(CamShakeTest, AShakeOfHalfASecondMovesTheCameraThenRestoresTheExactRestPosition) {
  shake->ShakeTrigger(0.5f, 0.7f, 1);
  int moved = 0;
  for (int frame = 0; frame < 27; ++frame) {  // 0.45 s
    Step();
    EXPECT_LE(Offset().Length(), 0.7f + 1e-5f);
    if (rig->transform().localPosition() != kRest) ++moved;
  }
  EXPECT_EQ(moved, 27);
  // 27 + 5 frames of 1/60 s pass the 0.5 s mark. The position is compared exactly, so small
  // leftovers of the offset would fail.
  Step(5);  // 0.533 s
  EXPECT_EQ(rig->transform().localPosition(), kRest);
  EXPECT_FALSE(shake->canShake());
  EXPECT_EQ(shake->shakeDuration, 0);
}

// The decrease factor used to drain the duration, so 0 shook forever and a
// larger one ended sooner; it now only fades the amplitude.
TEST_F(CamShakeTest, EveryShakeEndsAfterItsDurationWhateverItsDecreaseFactor) {
  // Half a second is 30 frames, give or take one for rounding in the countdown. The other factors
  // must then match this count exactly.
  const int linear = FramesToRest(0.5f, 0.7f, 1);
  EXPECT_NEAR(linear, 30, 1);
  for (float factor : {0.0f, 0.25f, 2.0f, 7.0f, 40.0f, -1.0f})
    EXPECT_EQ(FramesToRest(0.5f, 0.7f, factor), linear) << "factor " << factor;
  EXPECT_EQ(rig->transform().localPosition(), kRest);
}

TEST_F(CamShakeTest, AShakeRunsInRealSecondsSoItEndsWhileTheGameIsPaused) {
  // With the time scale at 0 scaled time stands still, so a countdown on it would hit the frame
  // limit and return -1.
  Engine::Time::SetTimeScale(0);
  EXPECT_NEAR(FramesToRest(0.5f, 0.7f, 1), 30, 1);
  Engine::Time::SetTimeScale(1);
  EXPECT_EQ(rig->transform().localPosition(), kRest);
}

TEST_F(CamShakeTest, SwitchingOffOrDisablingMidShakePutsTheCameraBackAtRest) {
  // Factor 0 keeps the full amplitude and 2 s is far longer than the frames stepped, so the shake
  // is surely still running when it is switched off.
  shake->ShakeTrigger(2, 0.7f, 0);
  Step(3);
  shake->ShakeTrigger(false);
  EXPECT_EQ(rig->transform().localPosition(), kRest);
  Step(3);
  EXPECT_EQ(rig->transform().localPosition(), kRest);

  // Disabled while shaking: back at rest, so the next enable takes the true rest.
  shake->ShakeTrigger(true);
  Step(3);
  // If the rig had not moved, finding it at rest after the disable would prove nothing.
  ASSERT_NE(rig->transform().localPosition(), kRest);
  shake->SetEnabled(false);
  EXPECT_EQ(rig->transform().localPosition(), kRest);
  shake->SetEnabled(true);
  // Had the disable left an offset behind, this enable would have taken the shaken place as the
  // new rest.
  EXPECT_EQ(shake->restPosition(), kRest);
}

// A shake used to draw from the game's source, so every shake shifted the
// seeded game's later draws (spawns, drops, picks).
TEST_F(CamShakeTest, AShakeLeavesTheGamesRandomDrawsAlone) {
  // Both runs start from the same seed and step 40 frames, 0.67 s, which outlasts the shake. One
  // draw taken by the shake would shift the eight that follow.
  auto drawsAfter = [&](bool shaking) {
    Engine::Random::InitState(20261224);
    if (shaking) shake->ShakeTrigger(0.5f, 0.7f, 1);
    Step(40);
    EXPECT_EQ(shake->canShake(), false);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(Engine::Random::NextU32());
    return draws;
  };
  EXPECT_EQ(drawsAfter(true), drawsAfter(false));
}

TEST_F(CamShakeTest, ANonFiniteShakeIsLoggedAndStartsNothing) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  struct Case { float duration, amount, factor; };
  for (Case c : {Case{nan, 0.7f, 1}, Case{inf, 0.7f, 1}, Case{0.5f, nan, 1}, Case{0.5f, 0.7f, inf}}) {
    // A new capture for each case, so a warning from an earlier case cannot satisfy this one.
    Engine::LogCapture log(Engine::LogLevel::Warning);
    shake->ShakeTrigger(c.duration, c.amount, c.factor);
    Step(2);
    EXPECT_FALSE(shake->canShake());
    EXPECT_EQ(rig->transform().localPosition(), kRest);
    EXPECT_TRUE(log.ContainsSubstring("CamShake: a shake of duration")) << c.duration << " " << c.amount;
  }
}

TEST_F(CamShakeTest, AShakenTransformThatIsGoneMovesNothingAndBreaksNothing) {
  SceneObject* holder = SceneObject::Create("Holder");
  shake->camTransform = holder;
  shake->ShakeTrigger(0.5f, 0.7f, 1);
  Step();
  // The object goes at the end of the frame, so the remaining frames shake a target that no longer
  // exists.
  Engine::Destroy(holder);
  Step(40);
  shake->ShakeTrigger(false);
  EXPECT_EQ(rig->transform().localPosition(), kRest);
}

}  // namespace
}  // namespace Tavrin::Plumeward
