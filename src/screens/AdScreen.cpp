/*
 * Draws what the simulated ad network is showing and passes the player's presses back to it.
 * PresentAd and PresentForm each switch the shared cover to their own panel, and Dismiss hides
 * everything. A press hides nothing by itself: it goes to the network as CloseAd or AnswerForm,
 * and the panels stay until Dismiss is called. While an ad is up, Update re-reads the network's
 * state each frame, so the countdown and the close button follow it without a timer here.
 */
#include "screens/AdScreen.h"

#include <cmath>

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tavrin::Plumeward {

using namespace Engine::Ads;

namespace {

constexpr const char* kConsentTitle = "YOUR PRIVACY";
constexpr const char* kConsentBody =
    "Plumeward stays free thanks to ads.\n\nMay our ad partners use data from this device to show you ads that suit "
    "you? You get ads either way, and you can change your mind in Settings.";
constexpr const char* kPrivacyTitle = "PRIVACY OPTIONS";
constexpr const char* kPrivacyBody =
    "May our ad partners use data from this device to show you ads that suit you?\n\nYou get ads either way.";

// An unset or destroyed object is skipped, so a screen without one of its parts still switches the
// others.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
  if (Engine::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void AdScreen::Awake() {
  MakeSingleton(true);
  // A duplicate instance stops here; going on would put it in the surviving screen's place as
  // presenter.
  if (Ins() != this) return;
  if (SimulatedAdNetwork* network = SimulatedAdNetwork::Current()) network->SetPresenter(this, this);
}

void AdScreen::OnDestroy() {
  if (SimulatedAdNetwork* network = SimulatedAdNetwork::Current()) network->RemovePresenter(this);
}

void AdScreen::Update() {
  const SimulatedAdNetwork* network = SimulatedAdNetwork::Current();
  // showing() is null when no ad is up, for instance during a form, and the ad labels are then
  // left alone.
  if (network && network->showing()) Refresh(*network->showing());
}

void AdScreen::PresentAd(const AdShowing& ad) {
  SetActive(formPanel, false);
  SetActive(adPanel, true);
  SetActive(cover, true);
  if (Engine::Text* t = adFormat.Get()) t->SetText(FormatName(ad.format));
  // Filled at once instead of at the next Update, so the panel never opens with the previous ad's
  // countdown or close button.
  Refresh(ad);
}

void AdScreen::PresentForm(AdForm form) {
  SetActive(adPanel, false);
  SetActive(formPanel, true);
  SetActive(cover, true);
  // Any form other than Consent gets the privacy options text.
  const bool consent = form == AdForm::Consent;
  if (Engine::Text* t = formTitle.Get()) t->SetText(consent ? kConsentTitle : kPrivacyTitle);
  if (Engine::Text* t = formBody.Get()) t->SetText(consent ? kConsentBody : kPrivacyBody);
}

void AdScreen::Dismiss() {
  SetActive(cover, false);
  SetActive(adPanel, false);
  SetActive(formPanel, false);
}

void AdScreen::OnCloseClick() {
  if (SimulatedAdNetwork* network = SimulatedAdNetwork::Current()) network->CloseAd();
}

void AdScreen::OnAcceptClick() {
  if (SimulatedAdNetwork* network = SimulatedAdNetwork::Current()) network->AnswerForm(true);
}

void AdScreen::OnDeclineClick() {
  if (SimulatedAdNetwork* network = SimulatedAdNetwork::Current()) network->AnswerForm(false);
}

std::string AdScreen::FormatName(FullScreenFormat format) {
  switch (format) {
    case FullScreenFormat::Interstitial: return "Interstitial";
    case FullScreenFormat::AppOpen: return "App open ad";
    case FullScreenFormat::Rewarded: return "Rewarded video";
    case FullScreenFormat::RewardedInterstitial: return "Rewarded interstitial";
  }
  return "";
}

std::string AdScreen::CountdownText(const AdShowing& ad) {
  // An earned reward is announced even if time is left, so this test comes before the countdown.
  if (ad.rewarded && ad.rewardEarned) return kRewardEarned;
  if (ad.secondsLeft <= 0) return kReadyToClose;
  // Rounded up so that 0 is never counted: 4.2 seconds left reads "Close in 5" and 0.3 reads
  // "Close in 1", until the test above takes over at zero.
  const int seconds = static_cast<int>(std::ceil(ad.secondsLeft));
  return std::string(ad.rewarded ? "Reward in " : "Close in ") + std::to_string(seconds);
}

void AdScreen::Refresh(const AdShowing& ad) {
  if (Engine::Text* t = countdown.Get()) t->SetText(CountdownText(ad));
  // The warning is blanked as soon as the reward is earned, and stays blank for ads that carry
  // none.
  if (Engine::Text* t = note.Get()) t->SetText(ad.rewarded && !ad.rewardEarned ? kNoRewardNote : "");
  if (Engine::Button* close = closeButton.Get()) close->gameObject().SetActive(ad.closeAllowed);
}

}  // namespace Tavrin::Plumeward
