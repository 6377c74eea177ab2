/*
 * Gives FullScreenAdUnit the interstitial's format, configured id and log lines, and keeps its
 * default cycle.
 */
#include "ads/InterAd.h"

namespace Tavrin {

// Texts that precede a value end in a space, because the value is logged straight after them.
const FullScreenAdLines InterAd::kLines{
    .loading = "Loading interstitial ad.",
    .loadFailed = "Interstitial ad failed to load an ad with error : ",
    .nullAdAndError = "Unexpected error: Interstitial load event fired with null ad and null error.",
    .loaded = "Interstitial ad loaded with response : ",
    .showing = "Showing interstitial ad.",
    .notReady = "Interstitial ad is not ready yet.",
    .destroying = "Destroying interstitial ad.",
    .paid = "Interstitial ad paid ",
    .impression = "Interstitial ad recorded an impression.",
    .clicked = "Interstitial ad was clicked.",
    .opened = "Interstitial ad full screen content opened.",
    .closed = "Interstitial ad full screen content closed.",
    .openFailed = "Interstitial ad failed to open full screen content with error : ",
};

// The base keeps a reference to kLines, not a copy, so the lines must outlive the unit.
InterAd::InterAd() : FullScreenAdUnit(Engine::Ads::FullScreenFormat::Interstitial, &AdmobId::interstitialAdId, kLines) {}

}  // namespace Tavrin
