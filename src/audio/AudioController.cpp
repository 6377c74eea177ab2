/*
 * Connects game events to sounds: each handler field calls a Play method, which picks a clip from
 * data and hands it to the base player. Registering and removing both walk EachRegistration, so a
 * new event needs just one more entry there. Without data no sound starts.
 */
#include "audio/AudioController.h"

#include "audio/AudioSO.h"
#include "flow/GameState.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

// The one list of registrations, so registering and removing never drift apart.
template <class F>
void AudioController::EachRegistration(F&& f) {
  f(GameplayAction::GET_REWARD, m_OnReward);
  f(GameplayAction::BUY_BOOSTER, m_OnBuyBooster);
  f(GameplayAction::BUY_GUN, m_OnBuyGunSuccess);
  // Gun upgrades, shield upgrades and shield repairs share one handler and so sound alike.
  f(GameplayAction::UPGRADE_GUN, m_OnUpgrade);
  f(GameplayAction::UPGRADE_SHEILD, m_OnUpgrade);
  f(GameplayAction::REPAIR_SHIELD, m_OnUpgrade);
  f(GameplayAction::UPGRADE_SKILL, m_OnUpgradeSkill);
  f(GameplayAction::GUN_UNLOCKED, m_OnGunUnlocked);
  f(GameState::Starting, m_OnGameStarting);
  f(GameState::Completed, m_OnLevelCompleted);
  f(GameState::Gameover, m_OnGameover);
}

// The handlers are fields, equal to themselves from one call to the next, so
// removing them first takes away exactly the earlier registration.
void AudioController::RegisterEvents() {
  UnregisterEvents();
  // The id is auto because the list mixes GameplayAction and GameState values, and each call needs
  // its own type.
  EachRegistration([this](auto id, const EventHandler& handler) {
    ActionManagerExtension::RegisterActionEvent(this, id, handler);
  });
}

// RegisterEvents calls this before the first registration too, so removing an absent handler has
// to be harmless.
void AudioController::UnregisterEvents() {
  EachRegistration([this](auto id, const EventHandler& handler) {
    ActionManagerExtension::RemoveActionEvent(this, id, handler);
  });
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
  // Skills use the same clip as the other upgrades; the separate handler lets them differ later.
  if (data) PlaySound(data->upgradeSuccess);
}

void AudioController::PlayGunUnlocked() {
  if (data) PlaySound(data->gunUnlocked);
}

void AudioController::PlayGameBG() {
  if (data) PlayMusic(data->bgms, true);
}

void AudioController::PlayLevelCompleted() {
  // Stopping comes before the data check, so the level music ends even when there is no clip list.
  StopPlayMusic();
  if (data) PlaySound(data->levelCompleted);
}

void AudioController::PlayGameover() {
  StopPlayMusic();
  if (data) PlaySound(data->gameOver);
}

}  // namespace Tavrin::Plumeward
