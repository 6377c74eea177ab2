/*
 * Shows the shield's repair price and remaining durability, and asks the shield to repair itself,
 * handing it a redraw and an out-of-coin callback. One redraw handler is registered for shield
 * upgrades, shield hits and game over, on top of what ShieldButton registers.
 */
#include "combat/shield/RepairShieldButton.h"

#include "combat/shield/Shield.h"
#include "engine/ui/Text.h"
#include "flow/GameState.h"
#include "foundation/ActionIds.h"
#include "foundation/Helper.h"
#include "screens/ImageFilled.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

void RepairShieldButton::Repair() {
  if (Shield* target = shield()) target->Repair(RedrawCallback(), OutOfCoinCallback());
}

void RepairShieldButton::UpdateUI() {
  const Shield* target = shield();
  // Without a shield or its stat record the price and the bar keep what they last showed.
  if (!target || !target->ShieldStat()) return;
  if (Engine::Text* price = repairPriceText.Get()) price->SetText(Helper::BigCurrencyFormat(target->RepairPrice()));
  if (ImageFilled* bar = durabilityBar.Get()) bar->UpdateValue(target->DurabilityRemainingRate());
}

void RepairShieldButton::RegisterEvents() {
  ShieldButton::RegisterEvents();
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_SHEILD, m_OnRedraw);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::SHIELD_HITTED, m_OnRedraw);
  // This key is a GameState value, not a GameplayAction; the removal below has to name the same
  // one.
  ActionManagerExtension::RegisterActionEvent(this, GameState::Gameover, m_OnRedraw);
}

void RepairShieldButton::UnregisterEvents() {
  ShieldButton::UnregisterEvents();
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_SHEILD, m_OnRedraw);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::SHIELD_HITTED, m_OnRedraw);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Gameover, m_OnRedraw);
}

}  // namespace Tavrin::Plumeward
