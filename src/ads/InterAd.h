#pragma once
// The interstitial unit: shown after a level ends, at the controller's rate;
// the next one is loaded as each closes.
#include "ads/FullScreenAdUnit.h"

namespace Tavrin {

class InterAd : public FullScreenAdUnit {
 public:
  static const FullScreenAdLines kLines;
  InterAd();
};

}  // namespace Tavrin
