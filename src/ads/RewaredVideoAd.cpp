/*
 * Sets up the rewarded video unit: its format, its ad id field and its log texts go to
 * RewardedAdUnit, whose code runs the ad from there.
 */
#include "ads/RewaredVideoAd.h"

namespace Tavrin {

// Texts that end in a space are openings for a value, such as an error or a response.
const FullScreenAdLines RewaredVideoAd::kLines{
    .loading = "Loading rewarded ad.",
    .loadFailed = "Rewarded ad failed to load an ad with error : ",
    .nullAdAndError = "Unexpected error: Rewarded load event fired with null ad and null error.",
    .loaded = "Rewarded ad loaded with response : ",
    .showing = "Showing rewarded ad.",
    .notReady = "Rewarded ad is not ready yet.",
    .destroying = "Destroying rewarded ad.",
    .paid = "Rewarded ad paid ",
    .impression = "Rewarded ad recorded an impression.",
    .clicked = "Rewarded ad was clicked.",
    .opened = "Rewarded ad full screen content opened.",
    .closed = "Rewarded ad full screen content closed.",
    .openFailed = "Rewarded ad failed to open full screen content with error : ",
};

// Takes the id as a member pointer, so the constructor needs no AdmobId object.
RewaredVideoAd::RewaredVideoAd() : RewardedAdUnit(Engine::Ads::FullScreenFormat::Rewarded, &AdmobId::rewardedAdId, kLines) {}

}  // namespace Tavrin
