/*
 * Ties a HUD button to the level's shield and redraws it through the derived class's UpdateUI: at
 * Start, on bus events, and from the callbacks that a purchase receives.
 */
#include "combat/shield/ShieldButton.h"

#include "dialogs/DialogDB.h"
#include "flow/GameController.h"
#include "flow/GameState.h"
#include "foundation/ActionIds.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

void ShieldButton::Start() {
  if (const GameController* game = GameController::Ins()) SetShield(game->CurShield());
  // Runs without a game controller too, since SetShield may already have supplied a shield.
  UpdateUI();
}

void ShieldButton::RegisterEvents() {
  // An override that adds its own events must also call this one, or the redraws on level start
  // and skill upgrade are lost.
  ActionManagerExtension::RegisterActionEvent(this, GameState::Starting, m_OnRedraw);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnRedraw);
}

void ShieldButton::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameState::Starting, m_OnRedraw);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnRedraw);
}

std::function<void()> ShieldButton::RedrawCallback() {
  // Captures a Ref instead of `this`, because the callback can outlive the button.
  return [self = Engine::Ref<ShieldButton>(this)] {
    if (ShieldButton* button = self.Get()) button->UpdateUI();
  };
}

std::function<void()> ShieldButton::OutOfCoinCallback() {
  return [self = Engine::Ref<ShieldButton>(this)] {
    if (ShieldButton* button = self.Get()) button->ShowOutOfCoinDialog();
  };
}

void ShieldButton::ShowOutOfCoinDialog() {
  if (Panekit::DialogDB* dialogs = Panekit::DialogDB::Ins())
    dialogs->Show(Panekit::DialogType::OutOfCoin, Panekit::ShowType::REPLACE_CURRENT);
}

}  // namespace Tavrin::Plumeward
