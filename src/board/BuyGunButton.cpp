/*
 * Chooses one gun from the catalogue and the player's record; the price label and the press both
 * go through that choice, worked out anew each time.
 */
#include "board/BuyGunButton.h"

#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "engine/ui/Text.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {

int BuyGunButton::PriceOf(int gunId) const {
  const DataGroup* data = DataGroup::Ins();
  return data->GetRealGunPrice(data->gunShopData->gunStats[static_cast<size_t>(gunId)].buyingPrice,
                               PassiveSkillType::REDUCE_BUYING_PRICE);
}

int BuyGunButton::GunToBuy() const {
  const DataGroup* data = DataGroup::Ins();
  UserDataHandler* record = UserDataHandler::Ins();
  if (!data || !data->gunShopData || !record) return -1;
  int cheapest = -1;
  // Runs from the highest id down, so the first affordable unlocked gun wins: at prices 100, 250
  // and 600 with 300 coins, id 1. With 50 coins the cheapest, id 0, is returned.
  for (int id = static_cast<int>(data->gunShopData->gunStats.size()); id-- > 0;) {
    if (!record->IsGunUnlocked(id)) continue;
    if (record->IsEnoughCoin(PriceOf(id))) return id;
    if (cheapest < 0 || PriceOf(id) < PriceOf(cheapest)) cheapest = id;
  }
  return cheapest;
}

int BuyGunButton::Price() const {
  const int id = GunToBuy();
  return id < 0 ? -1 : PriceOf(id);
}

void BuyGunButton::Buy() {
  DataGroup* data = DataGroup::Ins();
  const int id = GunToBuy();
  // Past this line data and its catalogue are non-null, since GunToBuy has checked both.
  if (id < 0) return;
  data->BuyGun(id, data->gunShopData->gunStats[static_cast<size_t>(id)], nullptr, [] {
    if (Panekit::DialogDB* dialogs = Panekit::DialogDB::Ins())
      dialogs->Show(Panekit::DialogType::OutOfCoin, Panekit::ShowType::REPLACE_CURRENT);
  });
}

void BuyGunButton::Update() {
  Engine::Text* text = priceText.Get();
  if (!text) return;
  const int price = Price();
  // Both start at -1, so with nothing to buy the text stays as it was until a first price appears.
  if (price == m_shownPrice) return;
  m_shownPrice = price;
  text->SetText(price < 0 ? "" : Helper::BigCurrencyFormat(price));
}

}  // namespace Tavrin::Plumeward
