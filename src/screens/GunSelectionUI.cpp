/*
 * Shows one gun of the catalogue and lets the player browse, buy and upgrade. UpdateUI is the path
 * that changes the selection: it stores the index in the panel and the record, then redraws from
 * the stat that Shown finds for it. Awake, the browse buttons, the events and a successful upgrade
 * all end there, while a successful buy redraws the buying price alone. The stats belong to the
 * catalogue and are read through a pointer taken in Awake, so the catalogue has to outlive the
 * panel.
 */
#include "screens/GunSelectionUI.h"

#include <algorithm>
#include <cstdio>

#include "board/IBoardQuery.h"
#include "content/GameIcons.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "data/stats/GunShopSO.h"
#include "data/stats/GunStatSO.h"
#include "dialogs/DialogDB.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/ActionIds.h"
#include "foundation/Helper.h"
#include "foundation/InterfaceSlot.h"
#include "screens/HudNotice.h"
#include "screens/StarRow.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

namespace {

// Serves as the shortage callback of both Buy and Upgrade; without a dialog database nothing is
// shown.
void ShowOutOfCoin() {
  if (Panekit::DialogDB* dialogs = Panekit::DialogDB::Ins())
    dialogs->Show(Panekit::DialogType::OutOfCoin, Panekit::ShowType::REPLACE_CURRENT);
}

// "01" for 1: at least two digits.
std::string TwoDigits(int number) {
  // Room for any 32-bit int: at most 11 characters with the sign, plus the terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%02d", number);
  return text;
}

// Removing the same target and method first keeps a repeated binding from running twice per press.
// Listeners of other targets are not touched.
template <class T>
void BindOnly(Engine::Button* button, T* target, void (T::*method)()) {
  if (!button) return;
  button->onClick.Remove(target, method);
  button->onClick.Add(target, method);
}

}  // namespace

void GunSelectionUI::Awake() {
  UserDataHandler* record = UserDataHandler::Ins();
  DataGroup* data = DataGroup::Ins();
  m_gunSlectedIdx = record ? record->gunSelectedIndex : 0;
  // Points at the catalogue's own vector, so level changes made there show at the next redraw.
  // Null without a catalogue, which GunCount reports as 0 guns.
  m_gunStats = data && data->gunShopData ? &data->gunShopData->gunStats : nullptr;
  BindOnly(m_nextBtn.Get(), this, &GunSelectionUI::NextBtnEvent);
  BindOnly(m_prevBtn.Get(), this, &GunSelectionUI::PrevBtnEvent);
  BindOnly(m_buyingBtn.Get(), this, &GunSelectionUI::Buy);
  BindOnly(m_upgradeBtn.Get(), this, &GunSelectionUI::Upgrade);
  UpdateUI(m_gunSlectedIdx);
}

void GunSelectionUI::RegisterEvents() {
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_GUN, m_OnUpgrade);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnUpgrade);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::AUTO_SPAWN_GUN_DONE, m_OnAutoSpawnDone);
}

// Mirrors RegisterEvents pair by pair; an event added there needs its removal here.
void GunSelectionUI::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_GUN, m_OnUpgrade);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnUpgrade);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::AUTO_SPAWN_GUN_DONE, m_OnAutoSpawnDone);
}

int GunSelectionUI::GunCount() const { return m_gunStats ? static_cast<int>(m_gunStats->size()) : 0; }

GunStatSO* GunSelectionUI::Shown() const {
  // Checked on each call, because the index can come unchecked from the record or an event. With
  // no guns each index fails, so callers get null and draw or buy nothing.
  if (m_gunSlectedIdx < 0 || m_gunSlectedIdx >= GunCount()) return nullptr;
  return &(*m_gunStats)[static_cast<size_t>(m_gunSlectedIdx)];
}

void GunSelectionUI::UpdateUI(int index) {
  // Stored before drawing, since Shown and DrawBuyingPrice read the field and not the argument.
  m_gunSlectedIdx = index;
  if (UserDataHandler* record = UserDataHandler::Ins()) record->gunSelectedIndex = index;
  GunStatSO* stat = Shown();
  if (!stat) return;
  if (Engine::UiImage* icon = m_gunIcon.Get())
    if (auto sprite = GameIcon(stat->thumb)) icon->SetSprite(sprite);
  if (Engine::Text* number = m_gunNumberTxt.Get()) number->SetText(TwoDigits(index + 1));
  DrawBuyingPrice();
  DrawUpgradePrice(*stat);
  DrawStars(*stat);
}

// Looks up the stat itself instead of taking it as the other two do, so the callback of Buy can
// call it on its own.
void GunSelectionUI::DrawBuyingPrice() {
  const GunStatSO* stat = Shown();
  const DataGroup* data = DataGroup::Ins();
  Engine::Text* text = m_buyingPriceTxt.Get();
  if (!stat || !data || !text) return;
  text->SetText(
      Helper::BigCurrencyFormat(data->GetRealGunPrice(stat->buyingPrice, PassiveSkillType::REDUCE_BUYING_PRICE)));
}

void GunSelectionUI::DrawUpgradePrice(const GunStatSO& stat) {
  const bool max = stat.IsMaxLevel();
  // Button and coin are set before the return below, so they are right even when there is no price
  // text or catalogue.
  if (Engine::Button* button = m_upgradeBtn.Get()) button->interactable = !max;
  if (Engine::SceneObject* coin = m_upgradePriceCoin.Get()) coin->SetActive(!max);
  Engine::Text* text = m_upgradePriceTxt.Get();
  const DataGroup* data = DataGroup::Ins();
  if (!text || !data) return;
  text->SetText(max ? "Max"
                    : Helper::BigCurrencyFormat(
                          data->GetRealGunPrice(stat.upgradePrice, PassiveSkillType::REDUCE_UPGRADE_PRICE)));
}

void GunSelectionUI::DrawStars(const GunStatSO& stat) {
  Engine::RectTransform* grid = m_starGrid.Get();
  // The qualifier is needed: inside the class, the member DrawStars hides the free function of the
  // same name.
  Plumeward::DrawStars(grid ? &grid->transform() : nullptr, m_starTemplate, stat.level, stat.maxLevel);
}

void GunSelectionUI::NextBtnEvent() {
  UserDataHandler* record = UserDataHandler::Ins();
  const int next = m_gunSlectedIdx + 1;
  // The bound is tested before IsGunUnlocked, so that call gets only indices the record has an
  // entry for.
  if (!record || next >= static_cast<int>(record->gunStats.size()) || !record->IsGunUnlocked(next)) return;
  // The record may list more guns than the catalogue: with 5 in the catalogue, next = 5 becomes 4.
  // The inner max keeps the upper limit at 0 for an empty catalogue, as clamp needs a low limit no
  // greater than the high one.
  UpdateUI(std::clamp(next, 0, std::max(GunCount() - 1, 0)));
}

// From gun 0 the clamp turns -1 back into 0, so the first gun is simply redrawn. No unlock test is
// made on the way back.
void GunSelectionUI::PrevBtnEvent() { UpdateUI(std::clamp(m_gunSlectedIdx - 1, 0, std::max(GunCount() - 1, 0))); }

void GunSelectionUI::Buy() {
  DataGroup* data = DataGroup::Ins();
  GunStatSO* stat = Shown();
  if (!data || !stat) return;
  const IBoardQuery* board = InterfaceSlot<IBoardQuery>::Get();
  // Asked before the catalogue is called, so no purchase starts when there is no free node. With
  // no board registered the buy goes ahead.
  if (board && board->IsAllNodeFull()) {
    if (HudNotice* notice = m_boardFullNotice.Get()) notice->Show(kBoardFull);
    return;
  }
  // The callback holds a handle rather than this: if the panel is destroyed before it runs, Get
  // gives null and nothing is drawn.
  Engine::Ref<GunSelectionUI> self(this);
  data->BuyGun(
      m_gunSlectedIdx, *stat,
      [self] {
        if (GunSelectionUI* panel = self.Get()) panel->DrawBuyingPrice();
      },
      ShowOutOfCoin);
}

void GunSelectionUI::Upgrade() {
  DataGroup* data = DataGroup::Ins();
  GunStatSO* stat = Shown();
  // The top level is tested here as well as on the button, because Upgrade is public and can be
  // called without a press.
  if (!data || !stat || stat->IsMaxLevel()) return;
  // Copied so that the redraw goes to the gun that was upgraded, even if the selection has moved
  // by then.
  const int index = m_gunSlectedIdx;
  Engine::Ref<GunSelectionUI> self(this);
  data->UpgradeGun(
      index, *stat,
      [self, index] {
        if (GunSelectionUI* panel = self.Get()) panel->UpdateUI(index);
      },
      ShowOutOfCoin);
}

void GunSelectionUI::OnAutoSpawnDone(const Engine::Payload& payload) {
  // The gun placed also becomes the record's selected gun, through UpdateUI. A payload that is not
  // an int is ignored.
  if (payload.IsInt()) UpdateUI(payload.AsInt());
}

}  // namespace Tavrin::Plumeward
