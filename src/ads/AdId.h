#pragma once
// The ad unit ids of one platform. Units trim surrounding white space before use.
#include <string>

#include "data/assets/AssetCheck.h"

namespace Tavrin {

struct AdId {
  std::string appId;
  std::string bannerAdId;
  std::string interstitialAdId;
  std::string rewardedAdId;

  template <class V>
  void Visit(V& v) {
    v("appId", appId);
    v("bannerAdId", bannerAdId);
    v("interstitialAdId", interstitialAdId);
    v("rewardedAdId", rewardedAdId);
  }
};

struct AdmobId : AdId {
  std::string openAdId;
  std::string rewardedInterstitialAdId;

  template <class V>
  void Visit(V& v) {
    AdId::Visit(v);
    v("openAdId", openAdId);
    v("rewardedInterstitialAdId", rewardedInterstitialAdId);
  }
  // Every id present once trimmed.
  void Validate(const Plumeward::AssetCheck& check) const;
};

}  // namespace Tavrin
