/*
 * Pays the level bonus and hands the screen to the next dialog. A plain claim goes straight to
 * ClaimHandle(1); a double one goes from ClaimDouble through the ad to ClaimDoubleEvent, which
 * calls ClaimHandle(2). m_awaitingReward ties an ad reward to a press made here, and m_claimed
 * lets a single claim through.
 */
#include "screens/ClaimLevelBonusDialog.h"

#include "ads/AdsController.h"
#include "dialogs/DialogDB.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "foundation/Helper.h"
#include "screens/LevelCompleteDialog.h"
#include "screens/RewardDialog.h"

namespace Tavrin::Plumeward {

using Panekit::DialogDB;
using Panekit::DialogType;
using Panekit::ShowType;

void ClaimLevelBonusDialog::OnEnable() {
  m_ads = AdsController::Ins();
  if (AdsController* ads = m_ads.Get()) ads->OnUserReward.Add(this, &ClaimLevelBonusDialog::ClaimDoubleEvent);
}

void ClaimLevelBonusDialog::OnDisable() {
  // Taken off the controller it was added to, which need not be the one Ins() would return now.
  if (AdsController* ads = m_ads.Get()) ads->OnUserReward.Remove(this, &ClaimLevelBonusDialog::ClaimDoubleEvent);
  m_ads = nullptr;
}

void ClaimLevelBonusDialog::Show() {
  Dialog::Show();
  if (Engine::Text* text = title.Get()) text->SetText(LevelCompleteDialog::ClearedTitle());
  const GameController* game = GameController::Ins();
  if (Engine::Text* amount = m_bonusAmountTxt.Get())
    amount->SetText(Helper::BigCurrencyFormat(game ? game->LevelCoinBonus() : 0));
}

void ClaimLevelBonusDialog::ClaimDouble() {
  AdsController* ads = m_ads.Get();
  if (m_claimed || !isShowing || !ads || !IsRewardedVideoOffered()) return;
  // Set before the ad is requested, so a reward reported during that very call is still accepted.
  m_awaitingReward = true;
  ads->ShowRewardedVideo();
}

void ClaimLevelBonusDialog::ClaimDoubleEvent() {
  if (!m_awaitingReward) return;
  m_awaitingReward = false;
  ClaimHandle(2);
}

void ClaimLevelBonusDialog::ClaimHandle(int multier) {
  // Before it is fully shown it could not be replaced: such a press does nothing.
  if (m_claimed || !isShowing) return;
  // Nothing in this class resets it, so a claim that paid nothing is not retried either.
  m_claimed = true;
  GameController* game = GameController::Ins();
  const bool paid = game && game->ClaimLevelBonus(multier);
  // Runs whether or not the bonus was paid.
  if (game) game->CancelInvoke();
  DialogDB* db = DialogDB::Ins();
  if (!db) return;
  RewardDialog* reward = paid ? RewardDialog::Make() : nullptr;
  if (!reward) {
    db->Show(DialogType::LevelCompleted, ShowType::REPLACE_CURRENT);
    return;
  }
  // A reward dialog exists only if paid is true, which implies game is not null. With a bonus of
  // 50, the double claim shows 2 * 50 = 100.
  reward->AddCoinRewardItem(multier * game->LevelCoinBonus());
  reward->onDialogCompleteClosed.Add(Engine::Handler<>::From([] {
    if (DialogDB* dialogs = DialogDB::Ins()) dialogs->Show(DialogType::LevelCompleted, ShowType::REPLACE_CURRENT);
  }).BoundTo(reward));
  db->Show(reward, ShowType::REPLACE_CURRENT);
}

}  // namespace Tavrin::Plumeward
