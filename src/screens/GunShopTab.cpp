/*
 * Builds the list of guns and passes its clicks on to the catalogue. LoadContent finds the stats
 * and UpdateUI makes one entry per stat; a click leads to Buy or Upgrade, whose success callback
 * comes back to UpdateUI. Until LoadContent has found the catalogue m_gunStats is null, and a
 * BUY_GUN event then draws nothing.
 */
#include "screens/GunShopTab.h"

#include "data/DataGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ActionIds.h"
#include "foundation/Helper.h"
#include "screens/ListEntry.h"
#include "screens/GunShopItemUI.h"
#include "screens/ShopDialog.h"
#include "screens/TabController.h"

namespace Tavrin::Plumeward {

void GunShopTab::LoadContent() {
  DataGroup* data = DataGroup::Ins();
  if (!data || !data->gunShopData) return;
  m_gunStats = &data->gunShopData->gunStats;
  UpdateUI();
}

void GunShopTab::RegisterEvents() {
  ActionEventDispatcher::ActionManagerExtension::RegisterActionEvent(this, ActionEventDispatcher::GameplayAction::BUY_GUN,
                                                                     m_OnGunBought);
}

void GunShopTab::UnregisterEvents() {
  ActionEventDispatcher::ActionManagerExtension::RemoveActionEvent(this, ActionEventDispatcher::GameplayAction::BUY_GUN,
                                                                   m_OnGunBought);
}

void GunShopTab::UpdateUI() {
  Engine::RectTransform* grid = m_gridRoot.Get();
  if (!grid || !m_gunStats || !m_itemTemplate) return;
  // The old entries go first, or each rebuild would add a second set below them.
  Helper::ClearChilds(&grid->transform());
  for (int i = 0; i < static_cast<int>(m_gunStats->size()); ++i) {
    GunStatSO& stat = (*m_gunStats)[static_cast<size_t>(i)];
    // Runs before the entry is drawn, which reads its level and prices from this same stat.
    stat.Load(i);
    Engine::SceneObject* entry = AddEntry(&grid->transform(), m_itemTemplate);
    auto* item = entry ? entry->GetComponent<GunShopItemUI>() : nullptr;
    if (!item) continue;
    item->UpdateUI(i, &stat);
    // The index is captured by value, so each entry keeps its own gun after the loop has moved on.
    ReplaceClick(item->buyingBtn.Get(), this, [this, i] { Buy(i); });
    ReplaceClick(item->upgradeBtn.Get(), this, [this, i] { Upgrade(i); });
  }
}

void GunShopTab::Buy(int gunId) {
  DataGroup* data = DataGroup::Ins();
  // Only the upper bound is tested: gunId comes from the loop in UpdateUI, which starts at 0.
  if (!data || !m_gunStats || gunId >= static_cast<int>(m_gunStats->size())) return;
  // A handle, so a callback that runs after the tab is gone finds null and rebuilds nothing.
  Engine::Ref<GunShopTab> self(this);
  data->BuyGun(
      gunId, (*m_gunStats)[static_cast<size_t>(gunId)],
      [self] {
        if (GunShopTab* tab = self.Get()) tab->UpdateUI();
      },
      &ShopDialog::ShowOutOfCoin);
}

// There is no test for the top level here; the entry's upgrade button is switched off at that
// level instead.
void GunShopTab::Upgrade(int gunId) {
  DataGroup* data = DataGroup::Ins();
  if (!data || !m_gunStats || gunId >= static_cast<int>(m_gunStats->size())) return;
  Engine::Ref<GunShopTab> self(this);
  data->UpgradeGun(
      gunId, (*m_gunStats)[static_cast<size_t>(gunId)],
      [self] {
        if (GunShopTab* tab = self.Get()) tab->UpdateUI();
      },
      &ShopDialog::ShowOutOfCoin);
}

}  // namespace Tavrin::Plumeward
