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
using Engine::Vec2;

std::optional<Vec2> At(const Engine::Button* button) {
  return button && button->IsInteractable() && button->gameObject().activeInHierarchy()
             ? BotSight::ScreenCentre(*button)
             : std::nullopt;
}

// Entries are drawn in the order of the dialog's boosters.
std::optional<Vec2> BoosterBuy(const BoosterShopDialog& shop, long long reserve) {
  std::vector<BoosterShopItemUI*> items;
  shop.gameObject().GetComponentsInChildren(items);
  for (size_t i = 0; i < items.size() && i < shop.m_boosterCtrs.size(); ++i) {
    const BoosterController* booster = shop.m_boosterCtrs[i].Get();
    if (!booster || !booster->stat || booster->IsActive()) continue;
    if (Coins() - reserve < BotPlay::kRichTimes * booster->stat->price) continue;
    if (auto at = At(items[i]->buyingBtn.Get())) return at;
  }
  return std::nullopt;
}

std::optional<Vec2> ChestOpen(const OpenChestDialog& chest, long long reserve) {
  const bool affordable = Coins() - chest.openPrice() >= reserve;
  return affordable ? At(BotSight::ButtonNamed(chest.gameObject(), "Open")) : std::nullopt;
}

std::optional<Vec2> QuestClaim(const QuestDialog& quests) {
  std::vector<QuestItemUI*> items;
  quests.gameObject().GetComponentsInChildren(items);
  for (const QuestItemUI* item : items) {
    const Engine::Text* caption = item->m_claimTxt.Get();
    if (caption && caption->text() == QuestItemUI::kClaimCaption)
      if (auto at = At(item->claimBtn.Get())) return at;
  }
  return std::nullopt;
}

}  // namespace

Answer Look(const Panekit::Dialog& shown, long long reserve) {
  std::optional<Vec2> act;
  if (const auto* shop = dynamic_cast<const BoosterShopDialog*>(&shown))
    act = BoosterBuy(*shop, reserve);
  else if (const auto* chest = dynamic_cast<const OpenChestDialog*>(&shown))
    act = ChestOpen(*chest, reserve);
  else if (const auto* quests = dynamic_cast<const QuestDialog*>(&shown))
    act = QuestClaim(*quests);
  else
    return {};
  if (!shown.IsShowing()) return {true, std::nullopt};
  if (act) return {true, act};
  return {true, At(BotSight::ButtonNamed(shown.gameObject(), "Close")), true};
}

}  // namespace Tavrin::Plumeward::BotDialogs
