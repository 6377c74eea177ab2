/*
 * Takes the bot from the main screen through the shop and on to the next level, one gesture per
 * call. Look goes by the dialog that has the screen, or by the main screen's buttons when there is
 * none. Between calls the Visit remembers whether the shop was opened, which page is in use and
 * what the best gun upgrade costs, since the two shop pages are compared across turns. Purchases
 * have to leave the reserve plus the price of the shield's next upgrade.
 */
#include "app/BotMenu.h"

#include <optional>
#include <string_view>
#include <vector>

#include "app/BotPlay.h"
#include "data/DataGroup.h"
#include "data/stats/GunShopSO.h"
#include "data/stats/ShieldStatSO.h"
#include "data/stats/SkillShopSO.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/GunShopItemUI.h"
#include "screens/GunShopTab.h"
#include "screens/LevelItemUI.h"
#include "screens/LevelSelectionDialog.h"
#include "screens/MainUI.h"
#include "screens/ShopDialog.h"
#include "screens/SkillShopItemUI.h"
#include "screens/SkillShopTab.h"
#include "screens/TabButton.h"
#include "screens/TabController.h"

namespace Tavrin::Plumeward::BotMenu {
namespace {

using BotSight::Gesture;
using BotSight::Reach;
using BotSight::TapOn;

// The cheapest upgrade a page offers that leaves the reserve.
struct Offer {
  const Engine::Button* button = nullptr;
  long long price = 0;
};

// Items on the page and their stats are paired by index, so both must be in the same order; the
// shorter list ends the search.
template <class Item, class Stats, class PriceOf>
Offer CheapestUpgrade(const Engine::Component& page, const Stats& stats, long long reserve, PriceOf price) {
  std::vector<Item*> items;
  page.gameObject().GetComponentsInChildren(items);
  Offer best;
  for (size_t i = 0; i < items.size() && i < stats.size(); ++i) {
    const Engine::Button* button = items[i]->upgradeBtn.Get();
    if (!button || !button->IsInteractable() || !button->gameObject().activeInHierarchy() || stats[i].IsMaxLevel())
      continue;
    const long long cost = price(stats[i]);
    // An upgrade that leaves exactly the reserve still counts. At equal prices the earlier entry
    // stays.
    if (BotPlay::Coins() - cost >= reserve && (!best.button || cost < best.price)) best = {button, cost};
  }
  return best;
}

// Uses DataGroup unchecked; InShop has made sure of it before this is called.
long long GunUpgradePrice(const GunStatSO& gun) {
  return DataGroup::Ins()->GetRealGunPrice(gun.upgradePrice, PassiveSkillType::REDUCE_UPGRADE_PRICE);
}

long long SkillUpgradePrice(const PassiveSkillSO& skill) { return skill.upgradePrice; }

// The cheapest skill upgrade that leaves the reserve, by the skills' records
// (the page may not be built yet).
std::optional<long long> CheapestSkillPrice(const SkillShopSO& shop, long long reserve) {
  std::optional<long long> best;
  for (const PassiveSkillSO& skill : shop.skillStats) {
    const long long cost = SkillUpgradePrice(skill);
    if (!skill.IsMaxLevel() && BotPlay::Coins() - cost >= reserve && (!best || cost < *best)) best = cost;
  }
  return best;
}

// The shield is upgraded in play, so its next upgrade is kept back.
long long ShieldUpgradeKeptBack(const DataGroup& data) {
  if (!data.shieldData) return 0;
  // Load runs on a copy, so asking for the price doesn't change the shield record the game uses.
  ShieldStatSO shield = *data.shieldData;
  shield.Load();
  return shield.IsMaxLevel() ? 0 : data.GetRealGunPrice(shield.upgradePrice, PassiveSkillType::REDUCE_UPGRADE_PRICE);
}

// An unknown tab name gives an empty gesture, and the turn passes without a tap.
Gesture TapOnTab(const ShopDialog& shop, std::string_view name) {
  std::vector<TabButton*> tabs;
  shop.gameObject().GetComponentsInChildren(tabs);
  for (const TabButton* tab : tabs)
    if (tab->gameObject().name() == name) return TapOn(tab);
  return {};
}

Gesture Close(const ShopDialog& shop) { return TapOn(BotSight::ButtonNamed(shop.gameObject(), "Close")); }

// Buys the cheaper of the best gun and the best skill, changing pages as needed. With 1000 coins,
// 300 to keep, a gun at 400 and a skill at 250, the skill goes first. If the next skill costs 450,
// the 750 coins left take it back to the gun; then 350 remain, no further upgrade leaves 300, and
// it closes.
Gesture InShop(const ShopDialog& shop, Visit& visit, long long reserve) {
  const DataGroup* data = DataGroup::Ins();
  if (!data || !data->gunShopData || !data->skillShopData) return {};
  reserve += ShieldUpgradeKeptBack(*data);
  const auto* guns = shop.gameObject().GetComponentInChildren<GunShopTab>();
  const auto* skills = shop.gameObject().GetComponentInChildren<SkillShopTab>();
  if (!visit.skillsPage && guns) {
    const Offer gun = CheapestUpgrade<GunShopItemUI>(*guns, data->gunShopData->gunStats, reserve, GunUpgradePrice);
    // Kept for the skills page, where a later turn weighs it against the skills.
    visit.gunPrice = gun.button ? std::optional(gun.price) : std::nullopt;
    const auto skill = visit.skillsDone ? std::nullopt : CheapestSkillPrice(*data->skillShopData, reserve);
    // A skill must be strictly cheaper to leave the guns page, while on the skills page an equal
    // price is enough to stay. A tie therefore never sends the bot back and forth.
    if (skill && (!gun.button || *skill < gun.price)) {
      visit.skillsPage = true;
      return TapOnTab(shop, "SKILLS Tab");
    }
    return gun.button ? Reach(*gun.button) : Close(shop);
  }
  if (!skills) return Close(shop);
  const Offer skill = CheapestUpgrade<SkillShopItemUI>(*skills, data->skillShopData->skillStats, reserve, SkillUpgradePrice);
  if (skill.button && (!visit.gunPrice || skill.price <= *visit.gunPrice)) return Reach(*skill.button);
  // The records may promise a skill that the page has no usable button for. This mark stops the
  // guns page from sending the bot here again for it.
  if (!skill.button) visit.skillsDone = true;
  // Goes back only for a gun that the coins still cover after the skills bought here.
  if (visit.gunPrice && BotPlay::Coins() - *visit.gunPrice >= reserve) {
    visit.skillsPage = false;
    return TapOnTab(shop, "GUNS Tab");
  }
  return Close(shop);
}

Gesture InLevelSelection(const LevelSelectionDialog& selection) {
  const UserDataHandler* record = UserDataHandler::Ins();
  std::vector<LevelItemUI*> tiles;
  selection.gameObject().GetComponentsInChildren(tiles);
  if (!record || record->curLevelId < 0 || tiles.empty()) return {};
  // Past the last level, the campaign again from its first.
  const size_t current = static_cast<size_t>(record->curLevelId);
  // With 10 tiles, a current level of 9 takes the last tile and 10 starts over at tile 0.
  const Engine::Button* tile = tiles[current < tiles.size() ? current : 0]->levelBtn.Get();
  return tile ? Reach(*tile) : Gesture{};
}

}  // namespace

Gesture Look(Visit& visit, long long reserve) {
  const Panekit::DialogDB* dialogs = Panekit::DialogDB::Ins();
  if (const Panekit::Dialog* shown = dialogs ? dialogs->current.Get() : nullptr) {
    // No tap while a dialog is moving, and none on the screen behind it either.
    if (!shown->IsShowing()) return {};
    if (const auto* shop = dynamic_cast<const ShopDialog*>(shown)) {
      visit.shopOpened = true;
      return InShop(*shop, visit, reserve);
    }
    if (const auto* selection = dynamic_cast<const LevelSelectionDialog*>(shown)) return InLevelSelection(*selection);
    // Any other dialog that comes up over the menu is closed to clear the way.
    return TapOn(BotSight::ButtonNamed(shown->gameObject(), "Close"));
  }
  if (!BotSight::FindInScene<MainUI>()) return {};
  // The screen's buttons grow in from nothing: a button is tapped once it has
  // been seen with a size twice running, and the shop is tried a few times.
  const bool toShop = !visit.shopOpened && visit.shopTaps < Visit::kShopTries;
  const Engine::Button* button = BotSight::ButtonInScene(toShop ? "Shop" : "Play");
  const auto* rect = button ? button->GetComponent<Engine::RectTransform>() : nullptr;
  const std::optional<Engine::Rect> seen = rect ? std::optional(rect->screenRect()) : std::nullopt;
  auto sized = [](const std::optional<Engine::Rect>& r) { return r && r->width > 0 && r->height > 0; };
  // Needs a size on this call and on the one before, so a button's first appearance is noted but
  // not tapped.
  const bool settled = sized(seen) && sized(visit.lastSeen);
  visit.lastSeen = seen;
  if (!settled) return {};
  const Gesture tap = TapOn(button);
  // Counted whether or not the shop then opens, so a shop that stays shut can't keep the bot from
  // Play.
  if (toShop) ++visit.shopTaps;
  return tap;
}

}  // namespace Tavrin::Plumeward::BotMenu
