#pragma once
// The ad settings of the build.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdId.h"
#include "ads/AdPosition.h"
#include "data/assets/AssetCheck.h"

namespace Tavrin {

class AdConfig {
 public:
  AdConfig() = default;
  AdConfig(const AdConfig&) = default;
  AdConfig& operator=(const AdConfig&) = default;
  // Polymorphic: a controller holds its network's configuration as an AdConfig.
  virtual ~AdConfig() = default;

  // An interstitial shows on every N-th request; 0 and 1 show on every one.
  int interstitialAdShowRate = 0;
  // Off: no interstitial is ever shown (a build for players who paid, or for
  // tests); rewarded ads, which the player asks for, stay.
  bool showInterstitials = true;

  template <class V>
  void Visit(V& v) {
    v("interstitialAdShowRate", interstitialAdShowRate);
    v("showInterstitials", showInterstitials);
  }
  void Validate(const Plumeward::AssetCheck& check) const;
};

class AdmobConfig : public AdConfig {
 public:
  static constexpr std::string_view kFileName = "ads.json";
  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 2> kOptionalKeys{{"iosIds", "bannerPosition"}};

  AdmobId androidIds;  // the ids in use
  AdmobId iosIds;      // kept for an iOS build; not read
  AdPosition bannerPosition = AdPosition::Bottom;
  // Devices the network serves test ads to: its simulator marker and the
  // studio's test phones. Never logged.
  std::vector<std::string> testDeviceIds;
  // The network's test unit of each format: a unit's id until its first load
  // replaces it with the configured one.
  AdmobId testIds;

  template <class V>
  void Visit(V& v) {
    AdConfig::Visit(v);
    v("androidIds", androidIds);
    v("iosIds", iosIds);
    v("bannerPosition", bannerPosition);
    v("testDeviceIds", testDeviceIds);
    v("testIds", testIds);
  }
  void Validate(const Plumeward::AssetCheck& check) const;
};

}  // namespace Tavrin
