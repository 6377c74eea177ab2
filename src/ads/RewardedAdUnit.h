#pragma once
// What the two rewarded units share. The reward is raised once per view, and
// only from the network's earned-reward callback (an ad watched to its end):
// a view closed early pays nothing. The raise goes to the event of the
// controller given to UseRewardEventOf, else to the unit's own OnUserReward.
//
// The next ad is loaded after every close, earned or not, and after an ad
// that failed to open; a failed load is tried again after 2 s, then 4, 8 ...
// up to 64 s between tries (real time, so a paused game keeps trying), the
// delay starting again at 2 s once one loads. A unit never stays empty for
// the session.
#include "ads/FullScreenAdUnit.h"
#include "engine/core/Handler.h"
#include "engine/time/Routine.h"

namespace Tavrin {

class RewardedAdUnit : public FullScreenAdUnit {
 public:
  static constexpr float kFirstRetryDelay = 2;
  static constexpr float kMaxRetryDelay = 64;

  Engine::Event<> OnUserReward;

  void UseRewardEventOf(AdsController* controller);
  // Seconds before the next try after a failed load.
  float retryDelay() const { return m_retryDelay; }

 protected:
  using FullScreenAdUnit::FullScreenAdUnit;
  void Present(Engine::Ads::FullScreenAd& ad) override;
  void OnAdLoaded() override;
  void OnLoadFailed() override;
  void OnClosed() override;
  void OnOpenFailed() override;

 private:
  void OnEarned(unsigned view);
  Engine::Routine RetryLoad(float delay);

  Engine::Ref<AdsController> m_rewardTarget;
  unsigned m_view = 0;      // the latest view's number
  unsigned m_paidView = 0;  // the latest view that paid
  float m_retryDelay = kFirstRetryDelay;
  Engine::RoutineHandle m_retry;
};

}  // namespace Tavrin
