/*
 * Decides what to tap in a dialog opened by one of the bot's habits. Look picks the helper by the
 * dialog's type, and the helper offers a gesture or an empty one; with an empty one the close
 * button is next. The reserve limits what the shop and the chest may spend, while a quest claim
 * doesn't look at it.
 */
#include "app/BotDialogs.h"

#include <vector>

#include "app/BotPlay.h"
#include "app/BotSight.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/BoosterController.h"
#include "progression/BoosterSO.h"
#include "screens/BoosterShopDialog.h"
#include "screens/BoosterShopItemUI.h"
#include "screens/OpenChestDialog.h"
#include "screens/QuestDialog.h"
#include "screens/QuestItemUI.h"

namespace Tavrin::Plumeward::BotDialogs {
namespace {

using BotPlay::Coins;
using BotSight::Gesture;

// A missing, disabled or hidden button gives an empty gesture, which callers read as nothing to
// do.
Gesture At(const Engine::Button* button) {
  return button && button->IsInteractable() && button->gameObject().activeInHierarchy() ? BotSight::Reach(*button)
                                                                                          : Gesture{};
}

// Entries are drawn in the order of the dialog's boosters.
Gesture BoosterBuy(const BoosterShopDialog& shop, long long reserve) {
  std::vector<BoosterShopItemUI*> items;
  shop.gameObject().GetComponentsInChildren(items);
  // Entry and booster are paired by index, so the shorter list sets the end.
  for (size_t i = 0; i < items.size() && i < shop.m_boosterCtrs.size(); ++i) {
    const BoosterController* booster = shop.m_boosterCtrs[i].Get();
    if (!booster || !booster->stat || booster->IsActive()) continue;
    if (Coins() - reserve < BotPlay::kRichTimes * booster->stat->price) continue;
    // The first entry that passes is taken; one that can't be reached gives way to the next.
    if (Gesture at = At(items[i]->buyingBtn.Get()); at.any()) return at;
  }
  return {};
}

Gesture ChestOpen(const OpenChestDialog& chest, long long reserve) {
  // At a price of 200 and a reserve of 300, 500 coins open the chest and 499 don't.
  const bool affordable = Coins() - chest.openPrice() >= reserve;
  return affordable ? At(BotSight::ButtonNamed(chest.gameObject(), "Open")) : Gesture{};
}

Gesture QuestClaim(const QuestDialog& quests) {
  std::vector<QuestItemUI*> items;
  quests.gameObject().GetComponentsInChildren(items);
  for (const QuestItemUI* item : items) {
    const Engine::Text* caption = item->m_claimTxt.Get();
    if (caption && caption->text() == QuestItemUI::kClaimCaption)
      if (Gesture at = At(item->claimBtn.Get()); at.any()) return at;
  }
  return {};
}

}  // namespace

Answer Look(const Panekit::Dialog& shown, long long reserve) {
  Gesture act;
  if (const auto* shop = dynamic_cast<const BoosterShopDialog*>(&shown))
    act = BoosterBuy(*shop, reserve);
  else if (const auto* chest = dynamic_cast<const OpenChestDialog*>(&shown))
    act = ChestOpen(*chest, reserve);
  else if (const auto* quests = dynamic_cast<const QuestDialog*>(&shown))
    act = QuestClaim(*quests);
  else
    return {};
  // A dialog still moving in or out is claimed without a gesture, so the bot waits for it.
  if (!shown.IsShowing()) return {true};
  if (act.any()) return {true, act};
  return {true, At(BotSight::ButtonNamed(shown.gameObject(), "Close")), true};
}

}  // namespace Tavrin::Plumeward::BotDialogs
