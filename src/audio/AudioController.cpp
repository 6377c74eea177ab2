#include "audio/AudioController.h"

#include "audio/AudioSO.h"
#include "flow/GameState.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

// The handlers are fields, equal to themselves from one call to the next, so
// removing them first takes away exactly the earlier registration.
void AudioController::RegisterEvents() {
  UnregisterEvents();
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::GET_REWARD, m_OnReward);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::BUY_BOOSTER, m_OnBuyBooster);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::BUY_GUN, m_OnBuyGunSuccess);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_GUN, m_OnUpgrade);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_SHEILD, m_OnUpgrade);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::REPAIR_SHIELD, m_OnUpgrade);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnUpgradeSkill);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::GUN_UNLOCKED, m_OnGunUnlocked);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Starting, m_OnGameStarting);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Completed, m_OnLevelCompleted);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Gameover, m_OnGameover);
}

void AudioController::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::GET_REWARD, m_OnReward);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::BUY_BOOSTER, m_OnBuyBooster);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::BUY_GUN, m_OnBuyGunSuccess);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_GUN, m_OnUpgrade);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_SHEILD, m_OnUpgrade);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::REPAIR_SHIELD, m_OnUpgrade);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnUpgradeSkill);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::GUN_UNLOCKED, m_OnGunUnlocked);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Starting, m_OnGameStarting);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Completed, m_OnLevelCompleted);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Gameover, m_OnGameover);
}

void AudioController::PlayReward() {
  if (data) PlaySound(data->reward);
}

void AudioController::PlayBuyBooster() {
  if (data) PlaySound(data->buyBooster);
}

void AudioController::PlayBuyingGun() {
  if (data) PlaySound(data->buySuccess);
}

void AudioController::PlayUpgradeSound() {
  if (data) PlaySound(data->upgradeSuccess);
}

void AudioController::PlayUpgradeSkill() {
  if (data) PlaySound(data->upgradeSuccess);
}

void AudioController::PlayGunUnlocked() {
  if (data) PlaySound(data->gunUnlocked);
}

void AudioController::PlayGameBG() {
  if (data) PlayMusic(data->bgms, true);
}

void AudioController::PlayLevelCompleted() {
  StopPlayMusic();
  if (data) PlaySound(data->levelCompleted);
}

void AudioController::PlayGameover() {
  StopPlayMusic();
  if (data) PlaySound(data->gameOver);
}

}  // namespace Tavrin::Plumeward
