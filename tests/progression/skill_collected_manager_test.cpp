/*
 * Checks how the manager counts charges and when it takes one away. Charges are added by kind, and
 * a controller that runs to the end of its active time costs one, while one cut short by the end
 * of a level costs nothing. The capacity comes from each kind's stat asset, so tests that change
 * or remove an asset do so before building the manager.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "flow/GameState.h"
#include "progression/ISkillControllers.h"
#include "progression/SkillCollectedManager.h"
#include "progression/SkillFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Type = SkillCollectedType;

class SkillCollectedManagerTest : public Testing::SkillTest {};

TEST_F(SkillCollectedManagerTest, HoldsEveryKindAtZeroInTheControllersOrderAndAnswersTheEnemies) {
  MakeManager();
  const SkillCollectedManager::Charges expected{
      {Type::FreezeAllEnemy, 0}, {Type::RainOfFireball, 0}, {Type::RainOfMissile, 0}, {Type::ReduceHaftMovement, 0}};
  // The comparison covers order as well as counts, and the skill row relies on the same order for
  // its buttons.
  EXPECT_EQ(manager->SkillCollecteds(), expected);
  for (const auto& [type, count] : expected) {
    SkillController* controller = manager->GetSkillController(type);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->type, type);
    EXPECT_EQ(FindSkillController(type), controller) << "the enemies reach the same controller";
  }
  Engine::Destroy(&manager->gameObject());
  // Destruction takes effect with the frame, so the lookup is tried only after a step.
  Step();
  EXPECT_EQ(FindSkillController(Type::FreezeAllEnemy), nullptr) << "the slot empties with the manager";
}

// The capacity decides whether an addition is accepted, not how much of it is kept. With a limit
// of 3, a count of 2 still accepts 2 more and reaches 4; at 4 the next addition is refused.
TEST_F(SkillCollectedManagerTest, ChargesGoPastTheCapacityOnceAndThenNoFurther) {
  StatOf(Type::RainOfMissile).capacity = 3;
  MakeManager();
  manager->AddSkill(Type::RainOfMissile, 2);
  EXPECT_FALSE(manager->IsMaxCapacity(Type::RainOfMissile));
  manager->AddSkill(Type::RainOfMissile, 2);
  EXPECT_EQ(manager->GetInGameSkillAmount(Type::RainOfMissile), 4);
  EXPECT_TRUE(manager->IsMaxCapacity(Type::RainOfMissile));
  manager->AddSkill(Type::RainOfMissile, 1);
  EXPECT_EQ(manager->GetInGameSkillAmount(Type::RainOfMissile), 4);

  manager->ClearAll();
  // ClearAll removes the entry itself and does not set it to zero; asking for the amount of a
  // missing kind still answers 0.
  EXPECT_FALSE(manager->IsExist(Type::RainOfMissile));
  EXPECT_EQ(manager->GetInGameSkillAmount(Type::RainOfMissile), 0);
  manager->AddSkill(Type::RainOfMissile, 7);
  EXPECT_EQ(manager->GetInGameSkillAmount(Type::RainOfMissile), 7) << "a new entry takes the whole amount";
}

TEST_F(SkillCollectedManagerTest, FiringTakesNoChargeAndTheEndOfTheActiveTimeTakesOne) {
  MakeManager();
  manager->AddSkill(Type::FreezeAllEnemy, 2);
  SkillController* freeze = manager->GetSkillController(Type::FreezeAllEnemy);
  freeze->ForceStop();
  std::vector<std::string> heard;
  freeze->OnStopWithType().Add([&](Type) { heard.push_back("OnStopWithType"); });
  // Records the count at the moment of the call, so the list shows the charge already gone when
  // OnStop is heard.
  freeze->OnStop().Add([&] { heard.push_back("OnStop " + std::to_string(manager->GetInGameSkillAmount(Type::FreezeAllEnemy))); });
  freeze->Trigger();
  // Just short of the 2 s active time; the next 0.2 s carries it past the end.
  StepSeconds(1.9);
  EXPECT_EQ(manager->GetInGameSkillAmount(Type::FreezeAllEnemy), 2);
  EXPECT_TRUE(freeze->IsTriggered());
  StepSeconds(0.2);
  EXPECT_FALSE(freeze->IsTriggered());
  EXPECT_EQ(manager->GetInGameSkillAmount(Type::FreezeAllEnemy), 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"OnStopWithType", "OnStop 1"})) << "the charge is taken before OnStop";
}

TEST_F(SkillCollectedManagerTest, AKindWithoutItsAssetHasNoCapacityAndStillSpendsItsCharge) {
  // The slow's asset is the last in the table, and it has to go before the manager is built.
  table.skills.pop_back();  // no asset for the slow
  MakeManager();
  manager->AddSkill(Type::ReduceHaftMovement, 1);
  EXPECT_FALSE(manager->IsMaxCapacity(Type::ReduceHaftMovement));
  manager->AddSkill(Type::ReduceHaftMovement, 1);
  EXPECT_EQ(manager->GetInGameSkillAmount(Type::ReduceHaftMovement), 2);
  manager->GetSkillController(Type::ReduceHaftMovement)->Trigger();
  // With no asset the timers start from 0, so the skill ends within these two frames and takes its
  // charge: 2 becomes 1.
  Step(2);
  EXPECT_EQ(manager->GetInGameSkillAmount(Type::ReduceHaftMovement), 1);
}

// A level ends with the skill active: nothing is taken and both timers are reloaded.
class LevelEndTest : public Testing::SkillTest, public ::testing::WithParamInterface<GameState> {};

TEST_P(LevelEndTest, LeavesTheCountAndReloadsTheTimers) {
  MakeManager();
  manager->AddSkill(Type::RainOfFireball, 2);
  SkillController* rain = manager->GetSkillController(Type::RainOfFireball);
  rain->ForceStop();
  rain->Trigger();
  StepSeconds(1);
  // Arrives 1 s into the 2 s active time. The checks follow without a frame between, so the
  // controller has to stop and reload inside this call.
  bus->PostEvent(GetParam());
  EXPECT_FALSE(rain->IsTriggered());
  EXPECT_FALSE(rain->IsCooldown());
  EXPECT_FLOAT_EQ(rain->TimeTrigger(), 2);
  EXPECT_FLOAT_EQ(rain->CooldownTime(), 5);
  // Runs past the moment when the active time would have ended, so a charge taken late would show
  // in the count.
  StepSeconds(3);
  EXPECT_EQ(manager->GetInGameSkillAmount(Type::RainOfFireball), 2);
}

INSTANTIATE_TEST_SUITE_P(GameOverAndCompleted, LevelEndTest, ::testing::Values(GameState::Gameover, GameState::Completed));

}  // namespace
}  // namespace Tavrin::Plumeward
