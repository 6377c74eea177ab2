/*
 * Checks the ad settings, reporting each problem under its field.
 */
#include "ads/AdConfig.h"

namespace Tavrin {

void AdConfig::Validate(const Plumeward::AssetCheck& check) const {
  check.NonNegative("interstitialAdShowRate", interstitialAdShowRate);
}

void AdmobConfig::Validate(const Plumeward::AssetCheck& check) const {
  // Validate is not virtual, so the base checks run only through this call.
  AdConfig::Validate(check);
  androidIds.Validate(check.Field("androidIds"));
  check.Known("bannerPosition", bannerPosition);
  // The index tells which entry is empty.
  for (size_t i = 0; i < testDeviceIds.size(); ++i) check.Field("testDeviceIds").Element(i).NotEmpty("", testDeviceIds[i]);
  testIds.Validate(check.Field("testIds"));
}

}  // namespace Tavrin
