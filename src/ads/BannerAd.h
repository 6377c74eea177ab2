#pragma once
// The banner unit: one banner view of the configured unit and position, kept
// and loaded again by each LoadAd (created at the first). No screen shows it:
// the controller hides it once the units have loaded. Its callbacks are bound
// to the unit, and the view is destroyed with it.
#include <memory>
#include <string>

#include "ads/AdBase.h"
#include "engine/ads/AdNetwork.h"

namespace Tavrin {

class AdmobConfig;

class BannerAd : public AdBase {
 public:
  // The id the next view uses: the test banner unit until the first load.
  std::string adUnitId;

  void LoadAd(AdsController* adCtr) override;
  void ShowAd() override;
  void HideAd() override;
  void DestroyAd() override;
  void LogResponseInfo() override;
  void OnDestroy() override;

  bool HasView() const { return m_view != nullptr; }

 private:
  void CreateBannerView();
  void OnLoaded();
  void OnLoadFailed(Engine::Ads::AdError error);
  void OnPaid(Engine::Ads::AdValue value);
  void OnImpression();
  void OnClicked();
  void OnOpened();
  void OnClosed();

  std::shared_ptr<const AdmobConfig> m_config;
  std::shared_ptr<Engine::Ads::BannerView> m_view;
};

}  // namespace Tavrin
