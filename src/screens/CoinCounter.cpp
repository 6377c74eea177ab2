/*
 * Keeps one label equal to the player's coins. Every registered event leads to the same Redraw,
 * which ignores the payload and reads the record afresh, so missed or repeated events cannot make
 * the count drift.
 */
#include "screens/CoinCounter.h"

#include "data/UserDataHandler.h"
#include "engine/ui/Text.h"
#include "flow/GameState.h"
#include "foundation/ActionIds.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

namespace {
// Registering and unregistering both walk this list, so an event added here is covered on both
// sides.
constexpr GameplayAction kCoinEvents[] = {
    GameplayAction::BUY_GUN,        GameplayAction::UPGRADE_GUN,   GameplayAction::SKILL_BOOSTER_UPDATE,
    GameplayAction::REWARD_DIALOG_CLOSED, GameplayAction::UPDATE_COIN, GameplayAction::UPGRADE_SHEILD,
    GameplayAction::REPAIR_SHIELD,
};
}  // namespace

void CoinCounter::OnEnable() {
  RegisterEvents();
  // Catches up with changes made while the counter was disabled and heard no events.
  Redraw();
}

void CoinCounter::RegisterEvents() {
  for (GameplayAction id : kCoinEvents) ActionManagerExtension::RegisterActionEvent(this, id, m_OnUpdateCoin);
  // Starting belongs to GameState, not GameplayAction, so it cannot sit in the list.
  ActionManagerExtension::RegisterActionEvent(this, GameState::Starting, m_OnUpdateCoin);
}

void CoinCounter::UnregisterEvents() {
  for (GameplayAction id : kCoinEvents) ActionManagerExtension::RemoveActionEvent(this, id, m_OnUpdateCoin);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Starting, m_OnUpdateCoin);
}

void CoinCounter::Redraw() {
  Engine::Text* text = m_coinTxt.Get();
  const UserDataHandler* record = UserDataHandler::Ins();
  if (text && record) text->SetText(Helper::BigCurrencyFormat(record->coin));
}

}  // namespace Tavrin::Plumeward
