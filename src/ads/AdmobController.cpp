/*
 * Brings the ad units up in order and passes show requests on to them. Init sets up the network,
 * and then stored consent and gathered consent can each lead to InitializeAdmobSdk, where
 * m_initState lets only one attempt run at a time. The network's answer runs LoadUnits on success.
 * A show request for a unit that is not set does nothing.
 */
#include "ads/AdmobController.h"

#include "ads/AdmobConsentCtr.h"
#include "ads/BannerAd.h"
#include "ads/InterAd.h"
#include "ads/OpenAdCtr.h"
#include "ads/RewardedVideoInterAd.h"
#include "ads/RewaredVideoAd.h"
#include "engine/ads/AdNetwork.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "flow/GameController.h"

namespace Tavrin {

using Engine::Log;
using namespace Engine::Ads;

void AdmobController::Init() {
  AdNetwork* network = AdNetwork::Current();
  if (!network) {
    Log::Warning("No ad network: ads are off.");
    return;
  }
  network->SetRaiseAdEventsOnMainThread(true);
  network->SetAppPauseOnBackground(true);
  // The network is configured before anything below can initialise it, so the first loads already
  // run under these settings.
  network->SetRequestConfiguration({testDeviceIds});
  AdmobConsentCtr* consentCtr = consent.Get();
  // Without a consent component the network is asked directly, and this is then the only place in
  // Init that can start initialisation.
  if (consentCtr ? consentCtr->CanRequestAds() : network->CanRequestAds()) InitializeAdmobSdk();
  if (consentCtr) {
    // The ids must be handed over first, because GatherConsent reads them as it builds its
    // request.
    consentCtr->testDeviceIds = testDeviceIds;
    consentCtr->GatherConsent({this, &AdmobController::OnConsentGathered});
  }
  if (RewaredVideoAd* unit = rewardedAd.Get()) unit->UseRewardEventOf(this);
  if (RewardedVideoInterAd* unit = rewardedInterAd.Get()) unit->UseRewardEventOf(this);
}

void AdmobController::OnConsentGathered(std::string error) {
  const AdNetwork* network = AdNetwork::Current();
  if (!error.empty())
    Log::Error("Failed to gather consent with error: ", error);
  else if (network)
    Log::Info("Consent has been gathered: ", Engine::EnumName(network->consentStatus()));
  // Asked after an error too: a failed update can leave earlier consent in place that still allows
  // ads.
  if (network && network->CanRequestAds()) InitializeAdmobSdk();
}

void AdmobController::InitializeAdmobSdk() {
  AdNetwork* network = AdNetwork::Current();
  // This tests whether m_initState holds a value, not whether that value is true. If stored
  // consent made Init start the network, the state holds false, and the call from
  // OnConsentGathered stops here instead of initialising a second time.
  if (m_initState || !network) return;
  // Set before the call, so that an answer arriving during Initialize is not overwritten with
  // false.
  m_initState = false;
  Log::Info("Initializing the ads network.");
  network->Initialize(Engine::Handler<std::optional<std::vector<AdapterStatus>>>::From(
                          [this](std::optional<std::vector<AdapterStatus>> statuses) {
                            if (!statuses) {
                              Log::Error("Ads network initialization failed.");
                              m_initState.reset();
                              return;
                            }
                            for (const AdapterStatus& adapter : *statuses)
                              Log::Info("Adapter ", adapter.name, " is ", adapter.state);
                            Log::Info("Ads network initialization complete.");
                            m_initState = true;
                            LoadUnits();
                          })
                          .BoundTo(this));
}

void AdmobController::LoadUnits() {
  if (OpenAdCtr* unit = openAd.Get()) unit->LoadAd(this);
  if (BannerAd* unit = bannerAd.Get()) unit->LoadAd(this);
  if (InterAd* unit = interAd.Get()) unit->LoadAd(this);
  if (RewaredVideoAd* unit = rewardedAd.Get()) unit->LoadAd(this);
  if (RewardedVideoInterAd* unit = rewardedInterAd.Get()) unit->LoadAd(this);
  // This has to follow the banner's LoadAd, which creates the view; HideAd does nothing while
  // there is none.
  HideBanner();
}

void AdmobController::ShowBanner() {
  if (BannerAd* unit = bannerAd.Get()) unit->ShowAd();
}

void AdmobController::HideBanner() {
  if (BannerAd* unit = bannerAd.Get()) unit->HideAd();
}

bool AdmobController::IsRewardedVideoAvaiable() const {
  const RewaredVideoAd* unit = rewardedAd.Get();
  return unit && unit->IsReady();
}

void AdmobController::ShowInterstitial() {
  // Never an ad during play: the level's end dialogs ask once play is over.
  if (Plumeward::GameController::IsPlaying()) return;
  // Requests made during play have returned above and are not counted. CanShowInterAds advances
  // the count, so it must be called once per request: with a rate of 3, the first two calls give
  // false and the third gives true and restarts the count.
  if (!CanShowInterAds()) return;
  if (InterAd* unit = interAd.Get()) unit->ShowAd();
}

void AdmobController::ShowRewardedVideo() {
  if (RewaredVideoAd* unit = rewardedAd.Get()) unit->ShowAd();
}

void AdmobController::ShowRewardedInterstitialAd() {
  if (RewardedVideoInterAd* unit = rewardedInterAd.Get()) unit->ShowAd();
}

void AdmobController::OpenAdInspector() {
  Log::Info("Opening ad Inspector.");
  AdNetwork* network = AdNetwork::Current();
  if (!network) return;
  network->OpenAdInspector(FormCompletion::From([](std::optional<AdError> error) {
                             if (error)
                               Log::Error("Ad Inspector failed to open with error: ", ErrorText(*error));
                             else
                               Log::Info("Ad Inspector opened successfully.");
                           }).BoundTo(this));
}

void AdmobController::OpenPrivacyOptions() {
  AdmobConsentCtr* consentCtr = consent.Get();
  if (!consentCtr) return;
  // The consent component has already shown any error to the user by the time this handler runs,
  // so it only logs.
  consentCtr->ShowPrivacyOptionsForm(AdmobConsentCtr::ErrorCallback::From([](const std::string& error) {
                                       if (error.empty())
                                         Log::Info("Privacy form opened successfully.");
                                       else
                                         Log::Error("Failed to show consent privacy form with error: ", error);
                                     }).BoundTo(this));
}

void AdmobController::BindPrivacyButton(Engine::Button* button) {
  AdmobConsentCtr* consentCtr = consent.Get();
  if (!consentCtr) return;
  // Stored first, because UpdatePrivacyButton works on the stored button and would otherwise set
  // the previous one.
  consentCtr->privacyButton = button;
  consentCtr->UpdatePrivacyButton();
}

}  // namespace Tavrin
