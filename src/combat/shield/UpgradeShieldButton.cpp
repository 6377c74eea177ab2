/*
 * Sells the shield's next level: a press hands Shield::Upgrade the redraw and out-of-coin
 * callbacks, and UpdateUI fills the texts from the shield and its stat record.
 */
#include "combat/shield/UpgradeShieldButton.h"

#include <string>

#include "combat/shield/Shield.h"
#include "data/stats/ShieldStatSO.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/Helper.h"
#include "foundation/NumberText.h"

namespace Tavrin::Plumeward {

void UpgradeShieldButton::Upgrade() {
  if (Shield* target = shield()) target->Upgrade(RedrawCallback(), OutOfCoinCallback());
}

void UpgradeShieldButton::UpdateUI() {
  const Shield* target = shield();
  const ShieldStatSO* stat = target ? target->ShieldStat() : nullptr;
  // Without a record the texts and the coin stay as they were.
  if (!stat) return;
  const bool atMax = stat->IsMaxLevel();
  if (Engine::Text* gain = durabilityGainText.Get())
    gain->SetText(atMax ? std::string() : "+" + NumberText::Shortest(stat->DurabilityUpInfo()));
  // The price is read from the shield, not the record, because the skill reduction is applied to
  // the shield's own copy.
  if (Engine::Text* price = upgradePriceText.Get())
    price->SetText(atMax ? std::string(kMaxText) : Helper::BigCurrencyFormat(target->UpgradePrice()));
  if (Engine::SceneObject* coin = priceCoin.Get()) coin->SetActive(!atMax);
}

}  // namespace Tavrin::Plumeward
