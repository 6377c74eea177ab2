/*
 * Exercises the skill timers on a bare controller, with no manager and no charges. Trigger starts
 * the active time and the cooldown together, each runs down with game time and raises its own
 * events, and each reloads when it ends. A new Trigger is accepted only when neither is running.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "progression/SkillController.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

class SkillControllerTest : public Tavrin::Testing::EngineTest {
 protected:
  // The stat may be null. It is assigned before ForceStop, and each test starts from the idle
  // state that call leaves.
  SkillController* MakeController(const SkillCollectedSO* stat) {
    auto* controller = Engine::SceneObject::Create("Skill")->AddComponent<SkillController>();
    controller->skillStat = stat;
    controller->ForceStop();
    return controller;
  }
  // Controllers hold its address, so tests fill it in before calling MakeController.
  SkillCollectedSO stat;
};

struct Timing {
  float timeTrigger, cooldownTime;
};

class SkillTimingTest : public SkillControllerTest, public ::testing::WithParamInterface<Timing> {};

// Fired again only once both the active time and the cooldown have ended.
TEST_P(SkillTimingTest, FiresAgainOnlyAfterTheLongerOfActiveTimeAndCooldown) {
  stat.timeTrigger = GetParam().timeTrigger;
  stat.cooldownTime = GetParam().cooldownTime;
  SkillController* skill = MakeController(&stat);
  int fired = 0;
  skill->OnSkillTriggered().Add([&] { ++fired; });
  skill->Trigger();
  // Both cases give 3 s. At 2.8 s the pair {1, 3} is only cooling and {3, 1} is only active, so
  // each state is shown to block a second Trigger by itself; at 3.1 s both are over.
  const double longer = std::max(stat.timeTrigger, stat.cooldownTime);
  StepSeconds(longer - 0.2);
  skill->Trigger();
  EXPECT_EQ(fired, 1) << "ignored while active or cooling";
  StepSeconds(0.3);
  EXPECT_FALSE(skill->IsTriggered());
  EXPECT_FALSE(skill->IsCooldown());
  skill->Trigger();
  EXPECT_EQ(fired, 2);
}

INSTANTIATE_TEST_SUITE_P(CooldownLongerAndShorter, SkillTimingTest,
                         ::testing::Values(Timing{1, 3}, Timing{3, 1}));

TEST_F(SkillControllerTest, EventsFollowTheTimersAndTheProgressesFallFromOne) {
  stat.timeTrigger = 0.5f;
  stat.cooldownTime = 1;
  SkillController* skill = MakeController(&stat);
  int updates = 0, cooldowns = 0, stops = 0, cooldownStops = 0;
  skill->OnSkillTriggerUpdate().Add([&] { ++updates; });
  skill->OnCooldown().Add([&] { ++cooldowns; });
  skill->OnStop().Add([&] { ++stops; });
  skill->OnCooldownStop().Add([&] { ++cooldownStops; });
  skill->Trigger();
  EXPECT_FLOAT_EQ(skill->cooldownProgress(), 1);
  EXPECT_FLOAT_EQ(skill->TriggerProgress(), 1);
  // Fifteen frames at 60 a second are 0.25 s: half of the 0.5 s active time is left, and three
  // quarters of the 1 s cooldown.
  Step(15);
  EXPECT_NEAR(skill->TriggerProgress(), 0.5f, 0.01f);
  EXPECT_NEAR(skill->cooldownProgress(), 0.75f, 0.01f);
  StepSeconds(1.5);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(cooldownStops, 1);
  // 0.5 s at 60 frames a second is 30 updates, and the 1 s cooldown below gives 60. One frame
  // either way is allowed for rounding in the summed frame times.
  EXPECT_NEAR(updates, 30, 1) << "every active frame, the last included";
  EXPECT_NEAR(cooldowns, 60, 1);
  EXPECT_FLOAT_EQ(skill->CooldownTime(), 1) << "reloaded at the end of the cooldown";
  EXPECT_FLOAT_EQ(skill->TimeTrigger(), 0.5f) << "reloaded at the end of the active time";
}

TEST_F(SkillControllerTest, NothingAdvancesWhileTheTimeScaleIsZero) {
  stat.timeTrigger = 1;
  stat.cooldownTime = 2;
  SkillController* skill = MakeController(&stat);
  skill->Trigger();
  Step(6);
  const float active = skill->TimeTrigger(), cooling = skill->CooldownTime();
  Engine::Time::SetTimeScale(0);
  // Longer than both timers, so either would have run out if it ignored the time scale.
  StepSeconds(5);
  EXPECT_FLOAT_EQ(skill->TimeTrigger(), active);
  EXPECT_FLOAT_EQ(skill->CooldownTime(), cooling);
  EXPECT_TRUE(skill->IsTriggered());
  Engine::Time::SetTimeScale(1);
  // About 1.9 s of the cooldown were left when time stopped, so 2.2 s is enough to finish it.
  StepSeconds(2.2);
  EXPECT_FALSE(skill->IsCooldown());
}

// A controller without its asset runs its timers from 0 and reads nothing.
TEST_F(SkillControllerTest, WithoutItsAssetItStopsAndEndsItsCooldownWithoutReadingIt) {
  SkillController* skill = MakeController(nullptr);
  int stops = 0, cooldownStops = 0;
  skill->OnStop().Add([&] { ++stops; });
  skill->OnCooldownStop().Add([&] { ++cooldownStops; });
  skill->Trigger();
  Step(2);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(cooldownStops, 1);
  EXPECT_FALSE(skill->IsTriggered());
  EXPECT_FALSE(skill->IsCooldown());
  // There is no duration to divide by here, so both progresses must come out as exactly 0.
  EXPECT_EQ(skill->cooldownProgress(), 0);
  EXPECT_EQ(skill->TriggerProgress(), 0);
}

}  // namespace
}  // namespace Tavrin::Plumeward
