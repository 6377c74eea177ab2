/*
 * Keeps one banner view and has it load, show and hide. LoadAd reads the config, creates a view if
 * none is held and asks it for an ad, and the view's events come back only as log lines. DestroyAd
 * gives the view up, so a later LoadAd creates a new one.
 */
#include "ads/BannerAd.h"

#include "ads/AdConfig.h"
#include "engine/log/Log.h"

namespace Tavrin {

using Engine::Log;
using namespace Engine::Ads;

void BannerAd::LoadAd(AdsController* adCtr) {
  AdBase::LoadAd(adCtr);
  // A config of another kind casts to null, which leaves adUnitId as it was and the position at
  // Bottom.
  m_config = std::dynamic_pointer_cast<const AdmobConfig>(m_adConfig);
  if (m_config) adUnitId = TrimmedId(m_config->androidIds.bannerAdId);
  if (!AdNetwork::Current()) return;
  // A view already held keeps the id and position it was created with; a changed config takes
  // effect only in a new view.
  if (!m_view) CreateBannerView();
  if (!m_view) return;
  Log::Info("Loading banner ad.");
  m_view->LoadAd();
}

void BannerAd::CreateBannerView() {
  Log::Info("Creating banner view.");
  const AdPosition position = m_config ? m_config->bannerPosition : AdPosition::Bottom;
  // The cast needs AdPosition and BannerPosition to number their positions alike. Current is not
  // tested here because LoadAd has just done so.
  m_view = AdNetwork::Current()->CreateBannerView(adUnitId, static_cast<BannerPosition>(position));
  if (!m_view) return;
  m_view->OnBannerAdLoaded.Add({this, &BannerAd::OnLoaded});
  m_view->OnBannerAdLoadFailed.Add({this, &BannerAd::OnLoadFailed});
  m_view->events.OnAdPaid.Add({this, &BannerAd::OnPaid});
  m_view->events.OnAdImpressionRecorded.Add({this, &BannerAd::OnImpression});
  m_view->events.OnAdClicked.Add({this, &BannerAd::OnClicked});
  m_view->events.OnAdFullScreenContentOpened.Add({this, &BannerAd::OnOpened});
  m_view->events.OnAdFullScreenContentClosed.Add({this, &BannerAd::OnClosed});
  Log::Info("Banner view created.");
}

void BannerAd::ShowAd() {
  if (!m_view) return;
  Log::Info("Showing banner view.");
  m_view->Show();
}

void BannerAd::HideAd() {
  if (!m_view) return;
  Log::Info("Hiding banner view.");
  m_view->Hide();
}

void BannerAd::DestroyAd() {
  if (!m_view) return;
  Log::Info("Destroying banner view.");
  // Moving the pointer out empties m_view first, so a callback raised during Destroy finds no
  // view.
  std::shared_ptr<BannerView> view = std::move(m_view);
  view->Destroy();
}

void BannerAd::LogResponseInfo() {
  if (m_view) Log::Info(m_view->GetResponseInfo());
}

void BannerAd::OnDestroy() { DestroyAd(); }

void BannerAd::OnLoaded() { Log::Info("Banner view loaded an ad with response : ", m_view ? m_view->GetResponseInfo() : ""); }
void BannerAd::OnLoadFailed(AdError error) { Log::Error("Banner view failed to load an ad with error : ", ErrorText(error)); }
void BannerAd::OnPaid(AdValue value) { Log::Info("Banner view paid ", value.value, ' ', value.currencyCode, '.'); }
void BannerAd::OnImpression() { Log::Info("Banner view recorded an impression."); }
void BannerAd::OnClicked() { Log::Info("Banner view was clicked."); }
void BannerAd::OnOpened() { Log::Info("Banner view full screen content opened."); }
void BannerAd::OnClosed() { Log::Info("Banner view full screen content closed."); }

}  // namespace Tavrin
