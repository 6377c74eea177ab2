/*
 * Shows the held app-open ad when the app returns to the foreground outside play. Awake subscribes
 * to the state changes that drive this, and OnAdLoaded stamps the expiry that IsReady tests.
 */
#include "ads/OpenAdCtr.h"

#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "flow/GameController.h"

namespace Tavrin {

using Engine::Ads::AdNetwork;
using Engine::Ads::AppState;

const FullScreenAdLines OpenAdCtr::kLines{
    .loading = "Loading app open ad.",
    .loadFailed = "App open ad failed to load an ad with error : ",
    .nullAdAndError = "Unexpected error: App open ad load event fired with  null ad and null error.",
    .loaded = "App open ad loaded with response : ",
    .showing = "Showing app open ad.",
    .notReady = "App open ad is not ready yet.",
    .destroying = "Destroying app open ad.",
    .paid = "App open ad paid ",
    .impression = "App open ad recorded an impression.",
    .clicked = "App open ad was clicked.",
    .opened = "App open ad full screen content opened.",
    .closed = "App open ad full screen content closed.",
    .openFailed = "App open ad failed to open full screen content with error : ",
};

OpenAdCtr::OpenAdCtr() : FullScreenAdUnit(Engine::Ads::FullScreenFormat::AppOpen, &AdmobId::openAdId, kLines) {}

void OpenAdCtr::Awake() {
  if (AdNetwork* network = AdNetwork::Current()) network->AppStateChanged.Add({this, &OpenAdCtr::OnAppStateChanged});
}

void OpenAdCtr::OnDestroy() {
  // Remove has to name the same object and method that Awake added.
  if (AdNetwork* network = AdNetwork::Current()) network->AppStateChanged.Remove({this, &OpenAdCtr::OnAppStateChanged});
  FullScreenAdUnit::OnDestroy();
}

bool OpenAdCtr::IsReady() const {
  // An ad loaded at second 1000 expires at 1000 + 14400 = 15400: it is ready at 15399 and no
  // longer at 15400.
  return FullScreenAdUnit::IsReady() && Engine::WallClock::LocalSeconds() < m_expiryTime;
}

void OpenAdCtr::OnAdLoaded() { m_expiryTime = Engine::WallClock::LocalSeconds() + kValiditySeconds; }

void OpenAdCtr::OnClosed() {
  LogClosed();
  Reload();
}

void OpenAdCtr::OnAppStateChanged(AppState state) {
  Engine::Log::Info("App State changed to : ", Engine::EnumName(state));
  if (state != AppState::Foreground) return;
  // The ad stays held, so a later return to the foreground can still show it.
  if (Plumeward::GameController::IsPlaying()) {
    Engine::Log::Info("App open ad held back during play.");
    return;
  }
  // ShowAd checks IsReady itself; with no valid ad this only logs the not-ready line.
  ShowAd();
}

}  // namespace Tavrin
