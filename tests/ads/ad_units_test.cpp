/*
 * Puts the full-screen ad units through one shared set of tests and the banner through its own,
 * checking their log lines, levels and order against what reaches the network. Each UnitCase row
 * holds what differs between the units, and every parameterised test runs once per row. A test
 * calls the unit, answers its request through the scripted network and compares NewLines. That
 * call also empties the log, so each comparison covers just the steps since the one before it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "ads/BannerAd.h"
#include "ads/InterAd.h"
#include "ads/OpenAdCtr.h"
#include "ads/RewardedVideoInterAd.h"
#include "ads/RewaredVideoAd.h"
#include "ads/AdsFixture.h"
#include "engine/time/WallClock.h"

namespace Tavrin::Testing {
namespace {

using Engine::Ads::AdError;
using Engine::Ads::FullScreenFormat;

// The unit comes from a function and not a pointer because the table is built before any test
// runs, while a scene object can be made only once SetUp has prepared the engine.
struct UnitCase {
  const char* name;
  std::function<FullScreenAdUnit*()> make;
  FullScreenFormat format;
  std::string configuredId;  // as trimmed
  std::string subject;       // how the unit's lines name the ad
  std::string loading;
  // Compared character for character, spacing included, so any change to a unit's wording has to
  // be made in its row too.
  std::string nullAdAndError;
  std::string showing;  // empty: no show line
  std::string destroying;
  // True when closing writes the destroying and loading lines before the closed line, false when
  // the closed line comes first.
  bool reloadBeforeClosedLine;
};

// Found by gtest when it describes a parameter. Without it a failure would print the raw bytes of
// the case.
void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.name; }

// Every unit's lines, spelled out as the players' support staff will grep them.
const UnitCase kUnits[] = {
    {"Interstitial", [] { return ScriptedAdsTest::Make<InterAd>("Inter"); }, FullScreenFormat::Interstitial,
     "inter-unit", "Interstitial ad", "Loading interstitial ad.",
     "Unexpected error: Interstitial load event fired with null ad and null error.", "Showing interstitial ad.",
     "Destroying interstitial ad.", true},
    {"AppOpen", [] { return ScriptedAdsTest::Make<OpenAdCtr>("Open"); }, FullScreenFormat::AppOpen, "open-unit",
     "App open ad", "Loading app open ad.",
     "Unexpected error: App open ad load event fired with  null ad and null error.", "Showing app open ad.",
     "Destroying app open ad.", false},
    {"Rewarded", [] { return ScriptedAdsTest::Make<RewaredVideoAd>("Rewarded"); }, FullScreenFormat::Rewarded,
     "rewarded-unit", "Rewarded ad", "Loading rewarded ad.",
     "Unexpected error: Rewarded load event fired with null ad and null error.", "Showing rewarded ad.",
     "Destroying rewarded ad.", false},
    {"RewardedInterstitial", [] { return ScriptedAdsTest::Make<RewardedVideoInterAd>("Rewarded Inter"); },
     FullScreenFormat::RewardedInterstitial, "rewarded-inter-unit", "Rewarded interstitial ad",
     "Loading rewarded interstitial ad.",
     "Unexpected error: Rewarded interstitial load event fired with null ad and null error.", "",
     "Destroying rewarded interstitial ad.", false},
};

class FullScreenUnitLines : public ScriptedAdsTest, public ::testing::WithParamInterface<UnitCase> {
 protected:
  void SetUp() override {
    ScriptedAdsTest::SetUp();
    // The clock stands still at 1000 seconds, so no time passes between loading an ad and showing
    // it.
    Engine::WallClock::SetOverride([] { return 1000.0; });
    controller = Make<AdsController>("Ads");
    controller->config = PaddedConfig();
  }
  void TearDown() override {
    // The override is set through a static call and does not end with the fixture, so it is
    // cleared before other tests run.
    Engine::WallClock::ClearOverride();
    ScriptedAdsTest::TearDown();
  }
  AdsController* controller = nullptr;
};

TEST_P(FullScreenUnitLines, EveryStepOfTheCycleWritesItsLineAtItsLevel) {
  const UnitCase& c = GetParam();
  const std::string& s = c.subject;
  FullScreenAdUnit* unit = c.make();
  // A placeholder that differs from the configured id, so that its replacement by LoadAd can be
  // seen.
  unit->adUnitId = "test-unit";

  unit->ShowAd();
  EXPECT_EQ(NewLines(), std::vector<std::string>{"error: " + s + " is not ready yet."}) << "nothing loaded";

  unit->LoadAd(controller);
  EXPECT_EQ(unit->adUnitId, c.configuredId) << "the configured id, trimmed, replaces the test id";
  ASSERT_EQ(network->loads.size(), 1u);
  EXPECT_EQ(network->loads[0].unitId, c.configuredId);
  // The common failure, with an error and no ad. The unit must then accept another LoadAd, which
  // the next step relies on.
  network->AnswerLoad(c.format, false, AdError{3, "No fill."});
  EXPECT_EQ(NewLines(), (std::vector<std::string>{"info: " + c.loading,
                                                  "error: " + s + " failed to load an ad with error : No fill."}));

  unit->LoadAd(controller);
  // Neither an ad nor an error. The unit has to report this with a separate line and still be able
  // to load again.
  network->AnswerLoad(c.format, false);
  EXPECT_EQ(NewLines(), (std::vector<std::string>{"info: " + c.loading, "error: " + c.nullAdAndError}));

  unit->LoadAd(controller);
  std::shared_ptr<ScriptedAd> ad = network->AnswerLoad(c.format);
  EXPECT_EQ(NewLines(), (std::vector<std::string>{"info: " + c.loading, "info: " + s + " loaded with response : scripted response"}));

  // The amount is written as it arrives, without conversion: 1500 and USD give "paid 1500 USD."
  ad->events.OnAdPaid.Invoke({1500, "USD"});
  ad->events.OnAdImpressionRecorded.Invoke();
  ad->events.OnAdClicked.Invoke();
  ad->events.OnAdFullScreenContentOpened.Invoke();
  ad->events.OnAdFullScreenContentFailed.Invoke(AdError{4, "Already shown."});
  std::vector<std::string> lines = NewLines();
  // Guards the resize below, which would pad a shorter list with empty strings and blur the
  // failure.
  ASSERT_GE(lines.size(), 5u);
  lines.resize(5);  // a failed open may reload; that is another test's
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "info: " + s + " paid 1500 USD.",
                       "info: " + s + " recorded an impression.",
                       "info: " + s + " was clicked.",
                       "info: " + s + " full screen content opened.",
                       "error: " + s + " failed to open full screen content with error : Already shown.",
                   }));
}

TEST_P(FullScreenUnitLines, ShownAndClosedItLoadsTheNextInItsOwnOrder) {
  const UnitCase& c = GetParam();
  FullScreenAdUnit* unit = c.make();
  unit->LoadAd(controller);
  std::shared_ptr<ScriptedAd> ad = network->AnswerLoad(c.format);
  // Throws away the lines of loading, so that the next comparison sees ShowAd alone.
  NewLines();
  unit->ShowAd();
  EXPECT_EQ(ad->shows, 1);
  // A row with an empty showing text expects no line at all, not a line reading "info: " with
  // nothing after it.
  EXPECT_EQ(NewLines(), c.showing.empty() ? std::vector<std::string>{} : std::vector<std::string>{"info: " + c.showing});

  ad->events.OnAdFullScreenContentClosed.Invoke();
  const std::string closed = "info: " + c.subject + " full screen content closed.";
  const std::vector<std::string> reloadFirst{"info: " + c.destroying, "info: " + c.loading, closed};
  const std::vector<std::string> closedFirst{closed, "info: " + c.destroying, "info: " + c.loading};
  // For the interstitial the order is destroying, loading, closed. For the other rows it is
  // closed, destroying, loading.
  EXPECT_EQ(NewLines(), c.reloadBeforeClosedLine ? reloadFirst : closedFirst);
  EXPECT_TRUE(ad->destroyed);
  // The close by itself asked for one replacement, without any call from the test.
  EXPECT_EQ(network->Pending(c.format), 1);

  // The replacement is delivered first so that the unit holds an ad. The first DestroyAd then
  // writes its line and the second finds nothing to destroy.
  std::shared_ptr<ScriptedAd> next = network->AnswerLoad(c.format);
  NewLines();
  unit->DestroyAd();
  unit->DestroyAd();
  EXPECT_EQ(NewLines(), std::vector<std::string>{"info: " + c.destroying}) << "once, while one is held";
  EXPECT_TRUE(next->destroyed);
}

TEST_P(FullScreenUnitLines, AnAnswerToAnOlderRequestOrForAUnitGoneIsDropped) {
  const UnitCase& c = GetParam();
  FullScreenAdUnit* unit = c.make();
  unit->LoadAd(controller);
  unit->LoadAd(controller);
  // Two requests are now pending and AnswerLoad takes the oldest, so this ad answers a request
  // that the second LoadAd has replaced. The unit must destroy it and stay empty until the newer
  // answer comes.
  std::shared_ptr<ScriptedAd> stale = network->AnswerLoad(c.format);
  EXPECT_TRUE(stale->destroyed);
  EXPECT_FALSE(unit->HoldsAd());
  std::shared_ptr<ScriptedAd> fresh = network->AnswerLoad(c.format);
  EXPECT_TRUE(unit->HoldsAd());

  // Leaves a request pending in the network while its unit is destroyed, so the stored callback
  // outlives the unit it was made for.
  unit->LoadAd(controller);
  Engine::Destroy(&unit->gameObject());
  Step();
  EXPECT_TRUE(fresh->destroyed) << "the ad goes with its unit";
  NewLines();
  // Delivers an ad to that leftover callback, which has to notice that its unit is gone before it
  // touches or logs anything.
  network->AnswerLoad(c.format);
  EXPECT_EQ(NewLines(), std::vector<std::string>{}) << "nothing reaches a unit gone";
}

// The lambda supplies the last part of each test's name. gtest wants these unique and free of
// spaces, so a new row needs a plain one-word name.
INSTANTIATE_TEST_SUITE_P(Units, FullScreenUnitLines, ::testing::ValuesIn(kUnits),
                         [](const auto& info) { return std::string(info.param.name); });

class BannerLines : public ScriptedAdsTest {};

TEST_F(BannerLines, TheBannerViewIsCreatedOnceLoadedShownHiddenAndDestroyedWithItsLines) {
  auto* controller = Make<AdsController>("Ads");
  controller->config = PaddedConfig();
  auto* banner = Make<BannerAd>("Banner");
  // Unlike the full-screen units, which log an error when nothing is loaded, the banner stays
  // silent here.
  banner->ShowAd();
  EXPECT_EQ(NewLines(), std::vector<std::string>{}) << "no view, nothing to show";

  banner->LoadAd(controller);
  // The configured id is " banner-unit " with a space on either side, so this checks the trimming
  // as well.
  EXPECT_EQ(network->bannerUnitId, "banner-unit");
  EXPECT_EQ(network->bannerPosition, Engine::Ads::BannerPosition::TopRight);
  std::shared_ptr<ScriptedBanner> view = network->banner;
  // A second load reuses the view: its load count goes to 2 and the creation lines appear once in
  // the list below.
  banner->LoadAd(controller);
  EXPECT_EQ(network->banner, view) << "one view kept";
  EXPECT_EQ(view->loads, 2);
  // The events are raised on the view directly, a failure first and then a success, to show that
  // the failure does not end the view's use.
  view->OnBannerAdLoadFailed.Invoke(AdError{3, "No fill."});
  view->OnBannerAdLoaded.Invoke();
  view->events.OnAdPaid.Invoke({20, "EUR"});
  view->events.OnAdImpressionRecorded.Invoke();
  view->events.OnAdClicked.Invoke();
  view->events.OnAdFullScreenContentOpened.Invoke();
  view->events.OnAdFullScreenContentClosed.Invoke();
  banner->ShowAd();
  EXPECT_TRUE(view->shown);
  banner->HideAd();
  EXPECT_FALSE(view->shown);
  banner->DestroyAd();
  EXPECT_TRUE(view->destroyed);
  // A single comparison covers the whole sequence since the first LoadAd, so a missing, extra or
  // misplaced line fails it.
  EXPECT_EQ(NewLines(), (std::vector<std::string>{
                            "info: Creating banner view.",
                            "info: Banner view created.",
                            "info: Loading banner ad.",
                            "info: Loading banner ad.",
                            "error: Banner view failed to load an ad with error : No fill.",
                            "info: Banner view loaded an ad with response : scripted banner",
                            "info: Banner view paid 20 EUR.",
                            "info: Banner view recorded an impression.",
                            "info: Banner view was clicked.",
                            "info: Banner view full screen content opened.",
                            "info: Banner view full screen content closed.",
                            "info: Showing banner view.",
                            "info: Hiding banner view.",
                            "info: Destroying banner view.",
                        }));
}

}  // namespace
}  // namespace Tavrin::Testing
