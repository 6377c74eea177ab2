/*
 * Puts one reward into its entry; icon and amount are handled apart, so a missing icon still
 * leaves the amount shown, 50 giving "+" and the formatted 50.
 */
#include "screens/RewardItemUI.h"

#include "content/GameIcons.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {

void RewardItemUI::UpdateUI(const RewardDialogItem& item) {
  if (Engine::UiImage* icon = m_icon.Get())
    if (auto sprite = GameIcon(item.icon)) {
      icon->SetSprite(std::move(sprite));
      icon->SetEnabled(true);
    }
  if (Engine::Text* amount = m_amountTxt.Get()) amount->SetText("+" + Helper::BigCurrencyFormat(item.amount));
}

}  // namespace Tavrin::Plumeward
