/*
 * Lists the boosters for sale and runs a purchase from press to redraw. Show takes the pause,
 * fixes the order of the boosters, then calls UpdateUI, which throws the grid away and builds it
 * anew. A buy press goes through BuyBoosterBtnEvent to the data group, which answers through one
 * of two callbacks: redraw this dialog, or open the out-of-coin notice.
 */
#include "screens/BoosterShopDialog.h"

#include <algorithm>

#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Helper.h"
#include "progression/BoosterManager.h"
#include "screens/BoosterShopItemUI.h"

namespace Tavrin::Plumeward {

std::vector<Engine::Ref<BoosterController>> BoosterShopDialog::SortedByPrice() {
  std::vector<Engine::Ref<BoosterController>> sorted;
  const BoosterManager* manager = BoosterManager::Ins();
  if (!manager) return sorted;
  for (BoosterController* controller : manager->GetBoosterCtrs())
    if (controller->stat) sorted.emplace_back(controller);
  // The comparison reads stat unchecked, which is why controllers without one were left out above.
  // Prices 300, 100, 300 come out as 100 and then the two 300s in the manager's order.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    return a->stat->price < b->stat->price;
  });
  return sorted;
}

void BoosterShopDialog::Show() {
  Dialog::Show();
  m_pause.Take();
  m_boosterCtrs = SortedByPrice();
  UpdateUI();
}

void BoosterShopDialog::OnDisable() { m_pause.GiveBack(); }

void BoosterShopDialog::UpdateUI() {
  if (Engine::Text* coins = m_coinCountingTxt.Get())
    if (const UserDataHandler* record = UserDataHandler::Ins()) coins->SetText(Helper::BigCurrencyFormat(record->coin));
  Engine::RectTransform* grid = m_gridRoot.Get();
  // The coins are written before this test, so they are refreshed even when the grid cannot be
  // built.
  if (!grid || !m_itemTemplate) return;
  Helper::ClearChilds(&grid->transform());
  // A copy: binding an entry posts on the bus, whose listeners may redraw.
  const std::vector<Engine::Ref<BoosterController>> shown = m_boosterCtrs;
  for (const auto& ref : shown) {
    BoosterController* controller = ref.Get();
    if (!controller) continue;
    Engine::SceneObject* entry = m_itemTemplate.Instantiate(&grid->transform());
    if (!entry) continue;
    Helper::AssignToRoot(&grid->transform(), &entry->transform(), {}, {1, 1, 1}, false);
    auto* item = entry->GetComponent<BoosterShopItemUI>();
    if (!item) continue;
    item->UpdateUI(controller);
    if (Engine::Button* buy = item->buyingBtn.Get()) {
      // Cleared first so that one press makes one purchase, whatever listeners the entry came
      // with.
      buy->onClick.Clear();
      // The press comes long after this loop, so both the dialog and the booster are held as refs
      // and looked up again; a booster gone by then arrives as null and buys nothing.
      buy->onClick.Add([self = Engine::Ref<BoosterShopDialog>(this), ref] {
        if (BoosterShopDialog* dialog = self.Get()) dialog->BuyBoosterBtnEvent(ref.Get());
      });
    }
  }
}

void BoosterShopDialog::BuyBoosterBtnEvent(BoosterController* boosterCtr) {
  DataGroup* catalogue = DataGroup::Ins();
  if (!catalogue || !boosterCtr) return;
  Engine::Ref<BoosterShopDialog> self(this);
  catalogue->BuyBooster(
      boosterCtr,
      [self] {
        if (BoosterShopDialog* dialog = self.Get()) dialog->UpdateUI();
      },
      [] {
        if (Panekit::DialogDB* dialogs = Panekit::DialogDB::Ins())
          dialogs->Show(Panekit::DialogType::OutOfCoin, Panekit::ShowType::REPLACE_CURRENT);
      });
}

}  // namespace Tavrin::Plumeward
