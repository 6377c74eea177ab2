/*
 * Checks that each ad unit id of a platform holds more than white space.
 */
#include "ads/AdId.h"

#include <string_view>

namespace Tavrin {
namespace {

void CheckId(const Plumeward::AssetCheck& check, std::string_view field, std::string_view id) {
  const auto first = id.find_first_not_of(" \t\r\n");
  // An empty id and one of spaces alone both end here, as neither has a first visible character.
  if (first == std::string_view::npos) check.Fail(field, "an ad unit id", "\"" + std::string(id) + "\"");
}

}  // namespace

void AdmobId::Validate(const Plumeward::AssetCheck& check) const {
  CheckId(check, "appId", appId);
  CheckId(check, "bannerAdId", bannerAdId);
  CheckId(check, "interstitialAdId", interstitialAdId);
  CheckId(check, "rewardedAdId", rewardedAdId);
  CheckId(check, "openAdId", openAdId);
  CheckId(check, "rewardedInterstitialAdId", rewardedInterstitialAdId);
}

}  // namespace Tavrin
