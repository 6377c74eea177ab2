/*
 * Builds the skill list of the shop and carries out upgrades from it. LoadContent points at the
 * catalogue's own records, UpdateUI makes an entry for each and ties its button to the record's
 * index, and a successful Upgrade comes back to UpdateUI to redraw the list.
 */
#include "screens/SkillShopTab.h"

#include "data/DataGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Helper.h"
#include "screens/ListEntry.h"
#include "screens/ShopDialog.h"
#include "screens/TabController.h"
#include "screens/SkillShopItemUI.h"

namespace Tavrin::Plumeward {

void SkillShopTab::LoadContent() {
  DataGroup* data = DataGroup::Ins();
  if (!data || !data->skillShopData) return;
  // A pointer, not a copy: the upgrade works on the shared records, and they must outlive their
  // use here.
  m_skillStats = &data->skillShopData->skillStats;
  UpdateUI();
}

void SkillShopTab::UpdateUI() {
  Engine::RectTransform* grid = m_gridRoot.Get();
  if (!grid || !m_skillStats || !m_itemTemplate) return;
  Helper::ClearChilds(&grid->transform());
  for (int i = 0; i < static_cast<int>(m_skillStats->size()); ++i) {
    PassiveSkillSO& stat = (*m_skillStats)[static_cast<size_t>(i)];
    // Loaded before the entry is filled, since the entry reads its level and price from this
    // record.
    stat.Load(i);
    Engine::SceneObject* entry = AddEntry(&grid->transform(), m_itemTemplate);
    auto* item = entry ? entry->GetComponent<SkillShopItemUI>() : nullptr;
    if (!item) continue;
    item->UpdateUI(&stat);
    // The index is captured by value because the loop variable is gone by the time of the click.
    ReplaceClick(item->upgradeBtn.Get(), this, [this, i] { Upgrade(i); });
  }
}

void SkillShopTab::Upgrade(int skillId) {
  DataGroup* data = DataGroup::Ins();
  if (!data || !m_skillStats || skillId >= static_cast<int>(m_skillStats->size())) return;
  // The success callback holds a handle and not a bare pointer, so it does nothing if the tab has
  // been destroyed before it runs.
  Engine::Ref<SkillShopTab> self(this);
  data->UpgradeSkill(
      skillId, (*m_skillStats)[static_cast<size_t>(skillId)],
      [self] {
        if (SkillShopTab* tab = self.Get()) tab->UpdateUI();
      },
      &ShopDialog::ShowOutOfCoin);
}

}  // namespace Tavrin::Plumeward
