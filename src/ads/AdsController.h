#pragma once
// The one door to advertisements. Screens call it through Ins(); this base
// shows nothing and never has a rewarded video ready, so a build without an ad
// network runs as if every ad were unavailable. A network's controller derives
// from it and claims the same single instance.
#include <memory>

#include "ads/AdConfig.h"
#include "engine/core/Handler.h"
#include "foundation/Singleton.h"

namespace Tavrin {

class AdsController : public Singleton<AdsController> {
 public:
  // The build's ad settings; none until a network's controller sets them.
  std::shared_ptr<const AdConfig> config;
  // Raised when the user has earned the reward of a rewarded ad. Screens that
  // offer one add their handler while they show and remove it after.
  Engine::Event<> OnUserReward;

  virtual void Init() {}
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  virtual bool IsRewardedVideoAvaiable() const { return false; }
  virtual void ShowInterstitial() {}
  virtual void ShowRewardedVideo() {}
  virtual void ShowRewardedInterstitialAd() {}
  virtual void UserRewarded() {}

  // Counts a request; true (and the count starts again) on every
  // interstitialAdShowRate-th one. False without a config, and always when
  // the config turns interstitials off.
  bool CanShowInterAds();

 private:
  int m_interRequests = 0;
};

// True when a rewarded video can be offered now: a controller lives and has one ready.
inline bool IsRewardedVideoOffered() {
  const AdsController* ads = AdsController::Ins();
  return ads && ads->IsRewardedVideoAvaiable();
}

}  // namespace Tavrin
