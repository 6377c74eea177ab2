#pragma once
// Turns game events into quest progress: a kept single instance that, while
// enabled, advances by 1 every quest of the matching type through the
// catalogue (which posts UPDATE_QUEST; progress reaches storage with the next
// save of the record):
//   game state Completed  LevelUnlock    (completions, so a replayed level counts again)
//   GUN_UNLOCKED          WarriorUnlock
//   EnemyAction DIE       EnemyKill
//   BUY_BOOSTER           UseBooster
//   WAVE_PASSED           WavePassed
//   UPGRADE_SHEILD        UpgradeShield
// Skills used and chests opened are counted where they happen.
#include "data/Quest.h"
#include "foundation/ActionManagerExtension.h"
#include "foundation/Singleton.h"

namespace Tavrin::Plumeward {

class QuestController : public Singleton<QuestController>, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  void RegisterEvents() override;
  void UnregisterEvents() override;

  void UpdateLevelUnlockQuest(const Engine::Payload&) { Advance(QuestType::LevelUnlock); }
  void UpdateGunUnlockQuest(const Engine::Payload&) { Advance(QuestType::WarriorUnlock); }
  void UpdateEnemyKilledQuest(const Engine::Payload&) { Advance(QuestType::EnemyKill); }
  void UpdateUserBoosterQuest(const Engine::Payload&) { Advance(QuestType::UseBooster); }
  void UpdateWavePassedQuest(const Engine::Payload&) { Advance(QuestType::WavePassed); }
  void UpdateUpgradeShieldQuest(const Engine::Payload&) { Advance(QuestType::UpgradeShield); }

 private:
  static void Advance(QuestType type);

  ActionEventDispatcher::EventHandler m_OnLevelCompleted{this, &QuestController::UpdateLevelUnlockQuest};
  ActionEventDispatcher::EventHandler m_OnGunUnlocked{this, &QuestController::UpdateGunUnlockQuest};
  ActionEventDispatcher::EventHandler m_OnEnemyDie{this, &QuestController::UpdateEnemyKilledQuest};
  ActionEventDispatcher::EventHandler m_OnBuyBooster{this, &QuestController::UpdateUserBoosterQuest};
  ActionEventDispatcher::EventHandler m_OnWavePassed{this, &QuestController::UpdateWavePassedQuest};
  ActionEventDispatcher::EventHandler m_OnUpgradeShield{this, &QuestController::UpdateUpgradeShieldQuest};
};

}  // namespace Tavrin::Plumeward
