#pragma once
// The cycle every full-screen unit follows (interstitial, app-open, rewarded,
// rewarded interstitial), each with its own log lines:
//   LoadAd: the controller and config stored, the unit id = the configured id
//     of this format, trimmed; any ad held destroyed; the load line; a fresh
//     request. A load asked again before the last one answered supersedes it:
//     the older answer is dropped (its ad destroyed).
//   answer: an error logs the failure line, neither ad nor error the
//     unexpected-error line; an ad logs the loaded line with its response,
//     is held and its events logged.
//   ShowAd: nothing held, or the ad unable to show (IsReady false): the
//     not-ready line (error level), nothing else; otherwise the show line and
//     the ad shows.
//   closed: the unit's own order of the closed line and the reload.
//   DestroyAd: the destroy line, the ad destroyed, nothing held.
// Every callback is bound to the unit: once it is destroyed the network
// calls nothing of it, and its ad is destroyed with it.
#include <memory>
#include <string>
#include <string_view>

#include "ads/AdBase.h"
#include "ads/AdId.h"
#include "engine/ads/AdNetwork.h"

namespace Tavrin {

class AdmobConfig;

// A unit's log lines; a line left empty is one the unit does not write. The
// paid line is the prefix before the value and the currency code.
struct FullScreenAdLines {
  std::string_view loading;
  std::string_view loadFailed;
  std::string_view nullAdAndError;
  std::string_view loaded;
  std::string_view showing;
  std::string_view notReady;
  std::string_view destroying;
  std::string_view paid;
  std::string_view impression;
  std::string_view clicked;
  std::string_view opened;
  std::string_view closed;
  std::string_view openFailed;
};

class FullScreenAdUnit : public AdBase {
 public:
  // The id the next request uses: the format's test unit until the first load.
  std::string adUnitId;

  void LoadAd(AdsController* adCtr) override;
  void ShowAd() override;
  void DestroyAd() override;
  void LogResponseInfo() override;
  void OnDestroy() override;

  bool HoldsAd() const { return m_ad != nullptr; }
  // An ad is held and may be shown now.
  virtual bool IsReady() const;

 protected:
  FullScreenAdUnit(Engine::Ads::FullScreenFormat format, std::string AdmobId::*configuredId,
                   const FullScreenAdLines& lines)
      : m_format(format), m_configuredId(configuredId), m_lines(lines) {}

  // Shows the held ad; the rewarded kinds pass their earned-reward callback.
  virtual void Present(Engine::Ads::FullScreenAd& ad) { ad.Show(); }
  virtual void OnAdLoaded() {}
  virtual void OnLoadFailed() {}
  // The full-screen content closed: by default the next ad is loaded, then
  // the closed line written.
  virtual void OnClosed();
  virtual void OnOpenFailed() {}

  // Loads the next ad with the controller stored at the last load.
  void Reload();
  void LogClosed() const;
  const FullScreenAdLines& lines() const { return m_lines; }

 private:
  void OnLoadAnswered(unsigned request, std::shared_ptr<Engine::Ads::FullScreenAd> ad,
                      std::optional<Engine::Ads::AdError> error);
  void Attach(Engine::Ads::FullScreenAd& ad);
  void OnPaid(Engine::Ads::AdValue value);
  void OnImpression();
  void OnClicked();
  void OnOpened();
  void OnClosedEvent();
  void OnOpenFailedEvent(Engine::Ads::AdError error);

  Engine::Ads::FullScreenFormat m_format;
  std::string AdmobId::*m_configuredId;
  const FullScreenAdLines& m_lines;
  std::shared_ptr<const AdmobConfig> m_config;
  std::shared_ptr<Engine::Ads::FullScreenAd> m_ad;
  unsigned m_request = 0;  // the latest load's number; older answers are dropped
};

}  // namespace Tavrin
