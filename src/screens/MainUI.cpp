/*
 * Connects the main screen to the event bus, the music and the dialogs. The coin events share one
 * handler, and the redraw reads the balance from the player record instead of the event's payload,
 * so it doesn't matter which event arrived. The dialog buttons go through ShowAlone, which leaves
 * it to the dialog database to hold back while another dialog is up.
 */
#include "screens/MainUI.h"

#include "audio/AudioBase.h"
#include "audio/AudioSO.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "engine/ui/Text.h"
#include "foundation/ActionIds.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;
using Panekit::DialogDB;
using Panekit::DialogType;
using Panekit::ShowType;

namespace {

// Rewards and boosters change coins on the main screen; so do the shop's
// purchases and upgrades, which it opens over itself.
constexpr GameplayAction kCoinEvents[] = {
    GameplayAction::REWARD_DIALOG_CLOSED, GameplayAction::BUY_BOOSTER, GameplayAction::BUY_GUN,
    GameplayAction::UPGRADE_GUN,          GameplayAction::SKILL_BOOSTER_UPDATE, GameplayAction::UPDATE_COIN,
};

void ShowAlone(DialogType type) {
  if (DialogDB* db = DialogDB::Ins()) db->Show(type, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
}

}  // namespace

void MainUI::OnEnable() {
  // OnDisable removes only this screen's own handlers; the audio player's registration is left
  // standing.
  if (AudioBase* audio = AudioBase::Ins()) audio->RegisterEvents();
  RegisterEvents();
}

void MainUI::Start() {
  if (AudioBase* audio = AudioBase::Ins(); audio && audio->data) audio->PlayMusic(audio->data->menus, true);
  // This screen listens for the same event while enabled, so the post refreshes its own count too.
  ActionManagerExtension::PostActionEvent(this, GameplayAction::UPDATE_COIN);
}

void MainUI::RegisterEvents() {
  // Registering and removing walk the same table, so a new coin event only needs an entry in
  // kCoinEvents.
  for (GameplayAction id : kCoinEvents) ActionManagerExtension::RegisterActionEvent(this, id, m_OnUpdateCoin);
}

void MainUI::UnregisterEvents() {
  for (GameplayAction id : kCoinEvents) ActionManagerExtension::RemoveActionEvent(this, id, m_OnUpdateCoin);
}

void MainUI::PlayGame() { ShowAlone(DialogType::LevelSelection); }
void MainUI::OpenBoosterDialog() { ShowAlone(DialogType::BoosterShop); }
void MainUI::OpenQuestDialog() { ShowAlone(DialogType::Quest); }
void MainUI::OpenRateUsDialog() { ShowAlone(DialogType::RateUs); }

void MainUI::OpenChestDialog() {
  const UserDataHandler* record = UserDataHandler::Ins();
  if (!record || record->chests.empty()) return;
  ShowAlone(DialogType::OpenChest);
}

void MainUI::UpdateCoinCounting() {
  Engine::Text* text = m_coinCountingTxt.Get();
  const UserDataHandler* record = UserDataHandler::Ins();
  // Without a record the text keeps its last figure rather than dropping to zero.
  if (text && record) text->SetText(Helper::BigCurrencyFormat(record->coin));
}

}  // namespace Tavrin::Plumeward
