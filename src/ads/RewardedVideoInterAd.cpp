/*
 * Sets up the rewarded interstitial unit by handing its format, its ad id field and its log texts
 * to RewardedAdUnit, which does the showing, paying and reloading.
 */
#include "ads/RewardedVideoInterAd.h"

namespace Tavrin {

// The texts for failed loads, loaded ads, payments and failed openings end in a space, so a value
// can follow directly.
const FullScreenAdLines RewardedVideoInterAd::kLines{
    .loading = "Loading rewarded interstitial ad.",
    .loadFailed = "Rewarded interstitial ad failed to load an ad with error : ",
    .nullAdAndError = "Unexpected error: Rewarded interstitial load event fired with null ad and null error.",
    .loaded = "Rewarded interstitial ad loaded with response : ",
    .showing = "",
    .notReady = "Rewarded interstitial ad is not ready yet.",
    .destroying = "Destroying rewarded interstitial ad.",
    .paid = "Rewarded interstitial ad paid ",
    .impression = "Rewarded interstitial ad recorded an impression.",
    .clicked = "Rewarded interstitial ad was clicked.",
    .opened = "Rewarded interstitial ad full screen content opened.",
    .closed = "Rewarded interstitial ad full screen content closed.",
    .openFailed = "Rewarded interstitial ad failed to open full screen content with error : ",
};

// The id is passed as a pointer to a member of AdmobId, so it names which field to use and not a
// value.
RewardedVideoInterAd::RewardedVideoInterAd()
    : RewardedAdUnit(Engine::Ads::FullScreenFormat::RewardedInterstitial, &AdmobId::rewardedInterstitialAdId, kLines) {}

}  // namespace Tavrin
