#pragma once
// The app-open unit: shown whenever the app comes back to the foreground.
// An ad is valid for 4 hours after it loaded (by the wall clock); an expired
// one is not shown and, as only a shown and closed ad is replaced, stays held
// until the next start. Closed, it writes the closed line, then loads the
// next. It listens to the network's app-state changes from its Awake to its
// OnDestroy, logging each; it holds the ad back while a level is being played
// (never an ad during play).
#include "ads/FullScreenAdUnit.h"

namespace Tavrin {

class OpenAdCtr : public FullScreenAdUnit {
 public:
  static const FullScreenAdLines kLines;
  static constexpr double kValiditySeconds = 4 * 3600;

  OpenAdCtr();
  void Awake() override;
  void OnDestroy() override;
  bool IsReady() const override;
  // Wall-clock seconds after which the held ad is no longer shown.
  double expiryTime() const { return m_expiryTime; }

 protected:
  void OnAdLoaded() override;
  void OnClosed() override;

 private:
  void OnAppStateChanged(Engine::Ads::AppState state);

  double m_expiryTime = 0;
};

}  // namespace Tavrin
