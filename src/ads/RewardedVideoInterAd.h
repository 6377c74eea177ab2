#pragma once
// The rewarded interstitial unit: loaded like the rewarded one; no screen
// shows it. It writes no show line.
#include "ads/RewardedAdUnit.h"

namespace Tavrin {

class RewardedVideoInterAd : public RewardedAdUnit {
 public:
  static const FullScreenAdLines kLines;
  RewardedVideoInterAd();
};

}  // namespace Tavrin
