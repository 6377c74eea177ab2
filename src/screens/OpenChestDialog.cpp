/*
 * Runs the two ways of opening a chest and the pause held meanwhile. Paying checks and deducts the
 * coins at once, while the ad route only notes the request and waits for the ad controller's
 * reward event; both end in OpenChest. Awake and OnDestroy bracket the reward subscription, and
 * Show and Close bracket the pause.
 */
#include "screens/OpenChestDialog.h"

#include "ads/AdsController.h"
#include "data/UserDataHandler.h"
#include "engine/ui/Text.h"
#include "foundation/CExtension.h"
#include "foundation/Helper.h"
#include "foundation/NumberText.h"
#include "progression/ChestController.h"

namespace Tavrin::Plumeward {

void OpenChestDialog::Awake() {
  Dialog::Awake();
  m_chestController = ChestController::Ins();
  // With no chest waiting, the price keeps its initial 0.
  if (const ChestController* chests = m_chestController.Get())
    if (const ChestUserData* chest = chests->CurrentChest()) m_openPrice = chest->openPrice;
  m_ads = AdsController::Ins();
  if (AdsController* ads = m_ads.Get()) ads->OnUserReward.Add(this, &OpenChestDialog::OnUserReward);
}

void OpenChestDialog::OnDestroy() {
  if (AdsController* ads = m_ads.Get()) ads->OnUserReward.Remove(this, &OpenChestDialog::OnUserReward);
  m_pause.GiveBack();
}

void OpenChestDialog::Show() {
  Dialog::Show();
  m_pause.Take();
  UpdateTexts();
}

void OpenChestDialog::Close() {
  const bool closing = isShowing;  // a close that does nothing gives back nothing
  Dialog::Close();
  if (closing) m_pause.GiveBack();
}

void OpenChestDialog::Update() {
  Dialog::Update();
  // Play resumed underneath by someone else: stopped again, and this pause is
  // the one given back on close.
  if (!GameController::IsPlaying()) return;
  // Play is running at this point, so the old claim is spent; it is dropped first so that Take can
  // make a new one.
  m_pause.GiveBack();
  m_pause.Take();
}

void OpenChestDialog::UpdateTexts() {
  const UserDataHandler* record = UserDataHandler::Ins();
  const ChestController* chests = m_chestController.Get();
  CExtension::SetText(m_openPriceTxt.Get(), Helper::BigCurrencyFormat(m_openPrice));
  CExtension::SetText(m_coinCountingTxt.Get(), Helper::BigCurrencyFormat(record ? record->coin : 0));
  CExtension::SetText(m_chestAmountRemainingTxt.Get(),
                      "x" + NumberText::Grouped(chests ? chests->ChestRemaining() : 0));
}

void OpenChestDialog::OpenUseCoin() {
  UserDataHandler* record = UserDataHandler::Ins();
  const ChestController* chests = m_chestController.Get();
  const ChestUserData* chest = chests ? chests->CurrentChest() : nullptr;
  if (!record || !chest) return;
  // Read again at the moment of paying, so the charge follows the current chest and not a figure
  // left from Awake.
  m_openPrice = chest->openPrice;
  if (!record->IsEnoughCoin(m_openPrice)) return;
  record->coin -= m_openPrice;
  OpenChest();  // saves the charge with the chest's contents
}

void OpenChestDialog::OpenChestUseAds() {
  AdsController* ads = m_ads.Get();
  if (!ads || !IsRewardedVideoOffered()) return;
  // Set before the call, so that a reward reported while the video is being requested is still
  // recognised.
  m_adRequested = true;
  ads->ShowRewardedVideo();
}

void OpenChestDialog::OnUserReward() {
  if (!m_adRequested) return;
  // Cleared before opening, so one request opens one chest even if the reward event fires again.
  m_adRequested = false;
  OpenChest();
}

void OpenChestDialog::OpenChest() {
  ChestController* chests = m_chestController.Get();
  if (!chests) return;
  chests->OpenChest();
  // Only the stored price moves on here; the texts are not rewritten until the next Show.
  if (const ChestUserData* next = chests->CurrentChest()) m_openPrice = next->openPrice;
}

}  // namespace Tavrin::Plumeward
