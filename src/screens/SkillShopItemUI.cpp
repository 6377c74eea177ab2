/*
 * Fills one entry of the skill shop from a passive skill record. It only displays: the click on
 * the upgrade button is bound by the tab that owns the list.
 */
#include "screens/SkillShopItemUI.h"

#include "content/IconImage.h"
#include "data/stats/PassiveSkillSO.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/Helper.h"
#include "foundation/NumberText.h"
#include "screens/StarRow.h"

namespace Tavrin::Plumeward {

std::string SkillShopItemUI::Description(const PassiveSkillSO& stat) {
  // The rate is a fraction, so it is multiplied by 100 before it is written as a percentage.
  return stat.description + " " + NumberText::Shortest(stat.bonusRate * 100.0f) + "%";
}

void SkillShopItemUI::UpdateUI(const PassiveSkillSO* stat) {
  if (!stat) return;
  // A missing grid is passed on as null, which DrawStars ignores, so the other fields are still
  // filled.
  DrawStars(m_starGrid ? &m_starGrid->transform() : nullptr, m_starTemplate, stat->level, stat->maxLevel);
  if (Engine::Text* level = m_levelCountingTxt.Get()) level->SetText("LEVEL " + std::to_string(stat->level));
  ShowIcon(m_previewIcon.Get(), stat->thumb);
  if (Engine::Text* text = descriptionTxt.Get()) text->SetText(Description(*stat));
  if (Engine::Text* price = m_upgradePriceTxt.Get())
    price->SetText(stat->IsMaxLevel() ? std::string(kMax) : Helper::BigCurrencyFormat(stat->upgradePrice));
  // Set in both directions, so the same entry can be redrawn for a record that is below the top
  // level again.
  if (Engine::Button* upgrade = upgradeBtn.Get()) upgrade->interactable = !stat->IsMaxLevel();
  if (Engine::UiImage* coin = m_upgradeCoin.Get()) coin->gameObject().SetActive(!stat->IsMaxLevel());
}

}  // namespace Tavrin::Plumeward
