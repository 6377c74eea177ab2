/*
 * Binds six bus events to handlers that all end in Advance, which moves the quests of one type on
 * by a single step. The payloads are ignored, so one event is one step whatever it carries.
 * Registration follows enabling and disabling, so events posted while the controller is disabled
 * are not counted.
 */
#include "progression/QuestController.h"

#include "data/DataGroup.h"
#include "flow/GameState.h"
#include "foundation/ActionIds.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::EnemyAction;
using ActionEventDispatcher::GameplayAction;

void QuestController::RegisterEvents() {
  ActionManagerExtension::RegisterActionEvent(this, GameState::Completed, m_OnLevelCompleted);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::GUN_UNLOCKED, m_OnGunUnlocked);
  ActionManagerExtension::RegisterActionEvent(this, EnemyAction::DIE, m_OnEnemyDie);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::BUY_BOOSTER, m_OnBuyBooster);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::WAVE_PASSED, m_OnWavePassed);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_SHEILD, m_OnUpgradeShield);
}

// Mirrors RegisterEvents pair by pair: an event added there needs the same event and handler
// member removed here.
void QuestController::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameState::Completed, m_OnLevelCompleted);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::GUN_UNLOCKED, m_OnGunUnlocked);
  ActionManagerExtension::RemoveActionEvent(this, EnemyAction::DIE, m_OnEnemyDie);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::BUY_BOOSTER, m_OnBuyBooster);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::WAVE_PASSED, m_OnWavePassed);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_SHEILD, m_OnUpgradeShield);
}

void QuestController::Advance(QuestType type) {
  // With no catalogue instance the event is dropped, not queued, so that step is lost.
  if (DataGroup* catalogue = DataGroup::Ins()) catalogue->UpdateQuests(type, 1, true);
}

}  // namespace Tavrin::Plumeward
