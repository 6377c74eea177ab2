#pragma once
// The second ad network a build may be made for (AdsPlatform::Other): its
// configuration and a controller that adds nothing to the façade, so every
// request does nothing and no rewarded video is ever ready.
#include "ads/AdConfig.h"
#include "ads/AdId.h"
#include "ads/AdsController.h"

namespace Tavrin {

class OtherNetworkConfig : public AdConfig {
 public:
  bool testMode = false;
  AdId ids;

  template <class V>
  void Visit(V& v) {
    AdConfig::Visit(v);
    v("testMode", testMode);
    v("ids", ids);
  }
};

class OtherNetworkController : public AdsController {};

}  // namespace Tavrin
