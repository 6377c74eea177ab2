/*
 * Shows the player's coins and holds a pause while the shop is open. Show takes the pause and
 * draws the count, and either Close or OnDisable gives the pause back. Registering and removing
 * walk the same event table with the same handler, so the two stay matched.
 */
#include "screens/ShopDialog.h"

#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "engine/ui/Text.h"
#include "foundation/ActionIds.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

namespace {
// An event added here is both registered and removed without touching either loop.
constexpr GameplayAction kCoinEvents[] = {GameplayAction::BUY_GUN, GameplayAction::UPGRADE_GUN,
                                          GameplayAction::SKILL_BOOSTER_UPDATE};
}

void ShopDialog::Show() {
  Dialog::Show();
  m_pause.Take();
  UpdateCoinCounting();
}

void ShopDialog::Close() {
  const bool closing = isShowing;
  Dialog::Close();
  if (closing) m_pause.GiveBack();
}

void ShopDialog::OnDisable() {
  UnregisterEvents();
  // Covers a dialog disabled without Close. After a normal Close this is a second GiveBack for one
  // Take, so the claim has to accept that.
  m_pause.GiveBack();
}

void ShopDialog::RegisterEvents() {
  for (GameplayAction id : kCoinEvents) ActionManagerExtension::RegisterActionEvent(this, id, m_OnUpdateCoin);
}

void ShopDialog::UnregisterEvents() {
  for (GameplayAction id : kCoinEvents) ActionManagerExtension::RemoveActionEvent(this, id, m_OnUpdateCoin);
}

void ShopDialog::UpdateCoinCounting() {
  Engine::Text* text = m_coinCountingTxt.Get();
  const UserDataHandler* record = UserDataHandler::Ins();
  // Without a label or a record the old text stays.
  if (text && record) text->SetText(Helper::BigCurrencyFormat(record->coin));
}

void ShopDialog::ShowOutOfCoin() {
  if (Panekit::DialogDB* db = Panekit::DialogDB::Ins())
    db->Show(Panekit::DialogType::OutOfCoin, Panekit::ShowType::REPLACE_CURRENT);
}

}  // namespace Tavrin::Plumeward
