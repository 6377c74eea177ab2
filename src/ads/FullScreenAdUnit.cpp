/*
 * Runs the load, show and close cycle of the full-screen units, holding at most one ad. LoadAd
 * numbers its request, OnLoadAnswered keeps an ad only if that number is still the latest, and
 * Attach routes the ad's events back to the unit. Closing leads by default to Reload and so to the
 * next LoadAd. Derived units vary the cycle through the virtual hooks and IsReady.
 */
#include "ads/FullScreenAdUnit.h"

#include "ads/AdConfig.h"
#include "ads/AdsController.h"
#include "engine/log/Log.h"

namespace Tavrin {

using Engine::Log;
using namespace Engine::Ads;

void FullScreenAdUnit::LoadAd(AdsController* adCtr) {
  AdBase::LoadAd(adCtr);
  m_config = std::dynamic_pointer_cast<const AdmobConfig>(m_adConfig);
  // The member pointer picks this format's id out of the set; for InterAd it reads
  // androidIds.interstitialAdId.
  if (m_config) adUnitId = TrimmedId(m_config->androidIds.*m_configuredId);
  DestroyAd();
  AdNetwork* network = AdNetwork::Current();
  if (!network) return;
  Log::Info(m_lines.loading);
  // If two loads get numbers 1 and 2, answer 1 finds m_request at 2 and is dropped, whichever
  // answer comes first.
  const unsigned request = ++m_request;
  network->Load(m_format, adUnitId,
                LoadCompletion::From([this, request](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                  OnLoadAnswered(request, std::move(ad), std::move(error));
                }).BoundTo(this));
}

void FullScreenAdUnit::OnLoadAnswered(unsigned request, std::shared_ptr<FullScreenAd> ad,
                                      std::optional<AdError> error) {
  if (request != m_request) {
    // A superseded ad was never stored in m_ad, so DestroyAd could not reach it later.
    if (ad) ad->Destroy();
    return;
  }
  if (error) {
    Log::Error(m_lines.loadFailed, ErrorText(*error));
    OnLoadFailed();
    return;
  }
  if (!ad) {
    Log::Error(m_lines.nullAdAndError);
    OnLoadFailed();
    return;
  }
  Log::Info(m_lines.loaded, ad->GetResponseInfo());
  m_ad = std::move(ad);
  Attach(*m_ad);
  OnAdLoaded();
}

void FullScreenAdUnit::Attach(FullScreenAd& ad) {
  ad.events.OnAdPaid.Add({this, &FullScreenAdUnit::OnPaid});
  ad.events.OnAdImpressionRecorded.Add({this, &FullScreenAdUnit::OnImpression});
  ad.events.OnAdClicked.Add({this, &FullScreenAdUnit::OnClicked});
  ad.events.OnAdFullScreenContentOpened.Add({this, &FullScreenAdUnit::OnOpened});
  ad.events.OnAdFullScreenContentClosed.Add({this, &FullScreenAdUnit::OnClosedEvent});
  ad.events.OnAdFullScreenContentFailed.Add({this, &FullScreenAdUnit::OnOpenFailedEvent});
}

bool FullScreenAdUnit::IsReady() const { return m_ad && m_ad->CanShowAd(); }

void FullScreenAdUnit::ShowAd() {
  // IsReady is virtual, so a unit's own condition, such as the app-open expiry, also counts here.
  if (!IsReady()) {
    Log::Error(m_lines.notReady);
    return;
  }
  if (!m_lines.showing.empty()) Log::Info(m_lines.showing);
  // The ad stays held by this call's copy should a callback replace it.
  const std::shared_ptr<FullScreenAd> ad = m_ad;
  Present(*ad);
}

void FullScreenAdUnit::DestroyAd() {
  if (!m_ad) return;
  Log::Info(m_lines.destroying);
  // m_ad is emptied before Destroy runs, so a callback raised during it sees no ad held.
  std::shared_ptr<FullScreenAd> ad = std::move(m_ad);
  ad->Destroy();
}

void FullScreenAdUnit::LogResponseInfo() {
  if (m_ad) Log::Info(m_ad->GetResponseInfo());
}

void FullScreenAdUnit::OnDestroy() { DestroyAd(); }

void FullScreenAdUnit::Reload() { LoadAd(m_adCtr.Get()); }

void FullScreenAdUnit::LogClosed() const { Log::Info(m_lines.closed); }

void FullScreenAdUnit::OnClosed() {
  // Reloading first puts the destroy and load lines ahead of the closed line in the log.
  Reload();
  LogClosed();
}

void FullScreenAdUnit::OnPaid(AdValue value) { Log::Info(m_lines.paid, value.value, ' ', value.currencyCode, '.'); }
void FullScreenAdUnit::OnImpression() { Log::Info(m_lines.impression); }
void FullScreenAdUnit::OnClicked() { Log::Info(m_lines.clicked); }
void FullScreenAdUnit::OnOpened() { Log::Info(m_lines.opened); }
void FullScreenAdUnit::OnClosedEvent() { OnClosed(); }

void FullScreenAdUnit::OnOpenFailedEvent(AdError error) {
  Log::Error(m_lines.openFailed, ErrorText(error));
  OnOpenFailed();
}

}  // namespace Tavrin
