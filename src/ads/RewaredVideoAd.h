#pragma once
// The rewarded unit: the video a player watches to double a level bonus or to
// open a chest for free.
#include "ads/RewardedAdUnit.h"

namespace Tavrin {

class RewaredVideoAd : public RewardedAdUnit {
 public:
  static const FullScreenAdLines kLines;
  RewaredVideoAd();
};

}  // namespace Tavrin
