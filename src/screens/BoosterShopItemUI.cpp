/*
 * Fills one shop entry from a booster controller and binds it, after which the countdown hooks of
 * the base class flip it between buy button and remaining time.
 */
#include "screens/BoosterShopItemUI.h"

#include "content/GameIcons.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {

void BoosterShopItemUI::UpdateUI(BoosterController* boosterCtr) {
  if (!boosterCtr || !boosterCtr->stat) return;
  const BoosterSO& stat = *boosterCtr->stat;
  ShowRunning(boosterCtr->IsActive());
  // Without a sprite for the booster the image keeps the one it has.
  if (Engine::UiImage* icon = m_boosterIcon.Get())
    if (auto sprite = GameIcon(stat.icon)) icon->SetSprite(std::move(sprite));
  if (Engine::Text* price = m_priceTxt.Get()) price->SetText(Helper::BigCurrencyFormat(stat.price));
  if (Engine::Text* description = m_descriptionTxt.Get()) description->SetText(stat.description);
  Bind(*boosterCtr);
}

// The two areas are always set as opposites, so a running booster cannot be bought from its entry.
void BoosterShopItemUI::ShowRunning(bool running) {
  if (Engine::SceneObject* area = m_timeArea.Get()) area->SetActive(running);
  if (Engine::Button* buy = buyingBtn.Get()) buy->gameObject().SetActive(!running);
}

}  // namespace Tavrin::Plumeward
