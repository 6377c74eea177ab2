#include "app/BotMenu.h"

#include <vector>

#include "app/BotPlay.h"
#include "data/DataGroup.h"
#include "data/stats/GunShopSO.h"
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

template <class Item, class Stats, class PriceOf>
Gesture CheapestUpgrade(const Engine::Component& page, const Stats& stats, long long reserve, PriceOf price) {
  std::vector<Item*> items;
  page.gameObject().GetComponentsInChildren(items);
  const Engine::Button* best = nullptr;
  long long bestPrice = 0;
  for (size_t i = 0; i < items.size() && i < stats.size(); ++i) {
    const Engine::Button* button = items[i]->upgradeBtn.Get();
    if (!button || !button->IsInteractable() || !button->gameObject().activeInHierarchy() || stats[i].IsMaxLevel())
      continue;
    const long long cost = price(stats[i]);
    if (BotPlay::Coins() - cost >= reserve && (!best || cost < bestPrice)) {
      best = button;
      bestPrice = cost;
    }
  }
  return best ? Reach(*best) : Gesture{};
}

Gesture InShop(const ShopDialog& shop, Visit& visit, long long reserve) {
  const DataGroup* data = DataGroup::Ins();
  if (!data || !data->gunShopData || !data->skillShopData) return {};
  if (const auto* guns = shop.gameObject().GetComponentInChildren<GunShopTab>(); guns && !visit.skillsPage) {
    Gesture upgrade = CheapestUpgrade<GunShopItemUI>(*guns, data->gunShopData->gunStats, reserve, [data](const auto& s) {
      return data->GetRealGunPrice(s.upgradePrice, PassiveSkillType::REDUCE_UPGRADE_PRICE);
    });
    if (upgrade.any()) return upgrade;
    std::vector<TabButton*> tabs;
    shop.gameObject().GetComponentsInChildren(tabs);
    for (const TabButton* tab : tabs)
      if (tab->gameObject().name() == "SKILLS Tab") {
        visit.skillsPage = true;
        return TapOn(tab);
      }
  }
  if (const auto* skills = shop.gameObject().GetComponentInChildren<SkillShopTab>()) {
    Gesture upgrade = CheapestUpgrade<SkillShopItemUI>(*skills, data->skillShopData->skillStats, reserve,
                                                       [](const auto& s) { return s.upgradePrice; });
    if (upgrade.any()) return upgrade;
  }
  return TapOn(BotSight::ButtonNamed(shop.gameObject(), "Close"));
}

Gesture InLevelSelection(const LevelSelectionDialog& selection) {
  const UserDataHandler* record = UserDataHandler::Ins();
  std::vector<LevelItemUI*> tiles;
  selection.gameObject().GetComponentsInChildren(tiles);
  if (!record || record->curLevelId < 0 || record->curLevelId >= static_cast<int>(tiles.size())) return {};
  const Engine::Button* tile = tiles[static_cast<size_t>(record->curLevelId)]->levelBtn.Get();
  return tile ? Reach(*tile) : Gesture{};
}

}  // namespace

Gesture Look(Visit& visit, long long reserve) {
  const Panekit::DialogDB* dialogs = Panekit::DialogDB::Ins();
  if (const Panekit::Dialog* shown = dialogs ? dialogs->current.Get() : nullptr) {
    if (!shown->IsShowing()) return {};
    if (const auto* shop = dynamic_cast<const ShopDialog*>(shown)) {
      visit.shopOpened = true;
      return InShop(*shop, visit, reserve);
    }
    if (const auto* selection = dynamic_cast<const LevelSelectionDialog*>(shown)) return InLevelSelection(*selection);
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
  const bool settled = sized(seen) && sized(visit.lastSeen);
  visit.lastSeen = seen;
  if (!settled) return {};
  const Gesture tap = TapOn(button);
  if (toShop) ++visit.shopTaps;
  return tap;
}

}  // namespace Tavrin::Plumeward::BotMenu
