// The skilled bot's habits beyond the board, in the real game through the
// real input: on a level set up for them (a rich record, the first run's free
// chest with its skill charges, a quest done and unclaimed, a crowd at the
// wall) it fires a skill, buys a booster, opens a chest and claims a quest.
// Counted from what the game announces, as a listener would.
#include <gtest/gtest.h>

#include "app/AutoplayBot.h"
#include "data/UserDataHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "flow/GameScene.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "foundation/Helper.h"
#include "progression/ChestController.h"
#include "progression/SkillCollectedManager.h"
#include "progression/SkillController.h"
#include "support/RealGame.h"

namespace Tavrin::Plumeward {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

struct Tally : Engine::Component {
  int skills = 0, boosters = 0, chests = 0, rewards = 0;
  void OnBooster(const Engine::Payload&) { ++boosters; }
  void OnReward(const Engine::Payload&) { ++rewards; }
  void OnSkill() { ++skills; }
  void OnChest() { ++chests; }
  ActionEventDispatcher::EventHandler onBooster{this, &Tally::OnBooster};
  ActionEventDispatcher::EventHandler onReward{this, &Tally::OnReward};
};

class BotHabits : public Testing::RealGameTest {
 protected:
  void SetUp() override {
    RealGameTest::SetUp();
    Engine::WallClock::SetOverride([] { return 1'800'000'000.0 + Engine::Time::unscaledTime(); });
  }
  void TearDown() override {
    Engine::WallClock::ClearOverride();
    RealGameTest::TearDown();
  }
};

TEST_F(BotHabits, TheSkilledBotUsesASkillABoosterAChestAndAQuest) {
  Helper::LoadScene(Engine::EnumName(GameScene::DataTransfer), false);
  Step(2);
  UserDataHandler* record = UserDataHandler::Ins();
  ASSERT_FALSE(record->chests.empty()) << "the first run's chest";
  ASSERT_FALSE(record->questStates.empty());
  record->coin = 20000;
  record->questStates[0].amount = 1'000'000;
  record->curLevelId = 19;  // crowds that reach the wall
  // Guns owned already: no new-gun notice pauses the level at every merge.
  for (UpgradeableItemUserData& gun : record->gunStats) gun.isUnlocked = true;
  Helper::LoadScene(Engine::EnumName(GameScene::Gameplay), false);
  Step(2);

  Engine::SceneObject* holder = Engine::SceneObject::Create("Tally");
  Tally* tally = holder->AddComponent<Tally>();
  ActionManagerExtension::RegisterActionEvent(tally, GameplayAction::BUY_BOOSTER, tally->onBooster);
  ActionManagerExtension::RegisterActionEvent(tally, GameplayAction::GET_REWARD, tally->onReward);
  ChestController::Ins()->onChestOpened.Add(tally, &Tally::OnChest);
  for (const auto& ref : SkillCollectedManager::Ins()->m_skillControllers)
    if (SkillController* skill = ref.Get()) skill->OnSkillTriggered().Add(tally, &Tally::OnSkill);

  Engine::SceneObject::Create("Bot")->AddComponent<AutoplayBot>(finger, HabitsOf(BotProfile::Skilled));
  for (int frame = 0; frame < 60 * 90 && !(tally->skills && tally->boosters && tally->chests && tally->rewards >= 2);
       ++frame)
    Step();
  EXPECT_GE(tally->skills, 1);
  EXPECT_GE(tally->boosters, 1);
  EXPECT_GE(tally->chests, 1);
  EXPECT_GE(tally->rewards, 2) << "the chest's and the quest's";
  EXPECT_TRUE(record->questStates[0].isClaimed);

  ActionManagerExtension::RemoveActionEvent(tally, GameplayAction::BUY_BOOSTER, tally->onBooster);
  ActionManagerExtension::RemoveActionEvent(tally, GameplayAction::GET_REWARD, tally->onReward);
  if (ChestController* chests = ChestController::Ins()) chests->onChestOpened.Remove(tally, &Tally::OnChest);
  if (SkillCollectedManager* manager = SkillCollectedManager::Ins())
    for (const auto& ref : manager->m_skillControllers)
      if (SkillController* skill = ref.Get()) skill->OnSkillTriggered().Remove(tally, &Tally::OnSkill);
}

// Claimed quests are listed first: the one left to claim sits below the
// list's view, and the bot scrolls to it.
TEST_F(BotHabits, TheSkilledBotScrollsToAQuestOutOfView) {
  Helper::LoadScene(Engine::EnumName(GameScene::DataTransfer), false);
  Step(2);
  UserDataHandler* record = UserDataHandler::Ins();
  ASSERT_GE(record->questStates.size(), 8u);
  for (QuestUserData& quest : record->questStates) quest = {1'000'000, true};
  record->questStates.back().isClaimed = false;
  record->curLevelId = 0;
  Helper::LoadScene(Engine::EnumName(GameScene::Gameplay), false);
  Step(2);
  Engine::SceneObject::Create("Bot")->AddComponent<AutoplayBot>(finger, HabitsOf(BotProfile::Skilled));
  for (int frame = 0; frame < 60 * 20 && !record->questStates.back().isClaimed; ++frame) Step();
  EXPECT_TRUE(record->questStates.back().isClaimed);
}

}  // namespace
}  // namespace Tavrin::Plumeward
