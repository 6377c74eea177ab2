/*
 * Follows the AdMob controller from consent through initialisation to the first loads, then checks
 * how it rations interstitials. Init asks for a consent update, a form may follow, the network is
 * initialised once ads may be requested, and only then do the units load. The tests set the
 * network's state fields first and invoke the stored callback afterwards, because the controller
 * reads that state when it is called back. The remaining tests cover the second network's
 * controller, the ad manager, the privacy button and the ad inspector.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "ads/AdmobConsentCtr.h"
#include "ads/AdmobController.h"
#include "ads/AdsFixture.h"
#include "ads/InterAd.h"
#include "ads/OtherNetworkController.h"
#include "ads/RewaredVideoAd.h"
#include "content/AdsPrefab.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "flow/GameController.h"

namespace Tavrin::Testing {
namespace {

using Engine::Ads::AdapterStatus;
using Engine::Ads::AdError;
using Engine::Ads::ConsentStatus;
using Engine::Ads::FullScreenFormat;
using Engine::Ads::PrivacyOptionsRequirementStatus;
using Plumeward::GameController;
using Plumeward::GameState;

class AdmobControllerTest : public ScriptedAdsTest {
 protected:
  void TearDown() override {
    // The game state is static, so without this the Playing state set by one test would still hold
    // in the next and block its interstitials.
    GameController::Reset();
    ScriptedAdsTest::TearDown();
  }
  // The config is dereferenced for the prefab, so it must not be null. A test that wants a
  // controller without a config clears the field afterwards.
  AdmobController* MakeController(std::shared_ptr<AdmobConfig> config = PaddedConfig()) {
    return Plumeward::AdmobControllerPrefab(*config).Instantiate<AdmobController>();
  }
  // Consent already given: Init initialises at once; the network answers with one adapter.
  AdmobController* InitializedController(std::shared_ptr<AdmobConfig> config = PaddedConfig()) {
    // Set before Init, which then calls Initialize straight away. Otherwise the initialized slot
    // would still be empty when it is invoked below.
    network->canRequestAds = true;
    AdmobController* controller = MakeController(std::move(config));
    controller->Init();
    // Completing initialisation makes the units send their load requests. On return these are
    // pending and unanswered, so no unit holds an ad yet.
    network->initialized(std::vector<AdapterStatus>{{"SimAdapter", "Ready"}});
    return controller;
  }
  // The formats in the order the requests arrived, as AnswerLoad has not removed any of them yet.
  std::vector<FullScreenFormat> RequestedFormats() const {
    std::vector<FullScreenFormat> formats;
    for (const auto& request : network->loads) formats.push_back(request.format);
    return formats;
  }
};

TEST_F(AdmobControllerTest, NothingIsRequestedBeforeConsentIsGatheredAndTheNetworkInitialised) {
  AdmobController* controller = MakeController();
  // Gives the new components a frame, so that anything they request on starting up would show
  // here.
  Step();
  EXPECT_TRUE(network->loads.empty()) << "the controller's creation requests nothing";
  EXPECT_EQ(network->banner, nullptr);

  controller->Init();
  EXPECT_TRUE(network->mainThreadEvents);
  EXPECT_EQ(network->requestConfig.testDeviceIds, (std::vector<std::string>{"SIMULATOR", "test-phone"}));
  EXPECT_EQ(network->consentParams.testDeviceHashedIds, network->requestConfig.testDeviceIds);
  EXPECT_FALSE(network->consentParams.tagForUnderAgeOfConsent);
  EXPECT_FALSE(network->consentParams.debugGeographyEnabled);
  EXPECT_EQ(network->initializeCalls, 0) << "no consent yet";
  ASSERT_TRUE(network->consentUpdated);
  // nullopt means that the update brought no error. Ads still may not be requested, so the
  // controller goes on to the form and not to initialisation.
  network->consentUpdated(std::nullopt);
  ASSERT_TRUE(network->formDismissed) << "consent required: the form";
  EXPECT_EQ(network->initializeCalls, 0);

  // Both fields change before the form's callback runs, because the controller asks the network
  // again from inside it.
  network->canRequestAds = true;
  network->status = ConsentStatus::Obtained;
  network->formDismissed(std::nullopt);
  EXPECT_EQ(network->initializeCalls, 1);
  EXPECT_TRUE(network->loads.empty()) << "not before initialisation completes";
  // The state is empty before the start, false while in progress and true when done.
  // value_or(true) makes an empty state fail this check just as a finished one would.
  EXPECT_FALSE(controller->initState().value_or(true)) << "in progress";

  NewLines();
  // One adapter is not ready, yet initialisation still counts as done. Each adapter merely gets a
  // line with its state.
  network->initialized(std::vector<AdapterStatus>{{"SimAdapter", "Ready"}, {"Other", "NotReady"}});
  EXPECT_EQ(controller->initState(), std::optional<bool>(true));
  EXPECT_EQ(RequestedFormats(), (std::vector<FullScreenFormat>{FullScreenFormat::AppOpen, FullScreenFormat::Interstitial,
                                                               FullScreenFormat::Rewarded,
                                                               FullScreenFormat::RewardedInterstitial}));
  ASSERT_NE(network->banner, nullptr);
  // The banner is created and loaded along with the units but stays out of sight until ShowBanner
  // asks for it.
  EXPECT_FALSE(network->banner->shown) << "the banner is hidden once the units have loaded";
  const std::vector<std::string> lines = NewLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "info: Adapter SimAdapter is Ready");
  EXPECT_EQ(lines[1], "info: Adapter Other is NotReady");
  EXPECT_EQ(lines.back(), "info: Hiding banner view.");
}

TEST_F(AdmobControllerTest, InitialisationRunsOnceAtATimeAndAFailureLetsTheNextTriggerRetry) {
  network->canRequestAds = true;
  AdmobController* controller = MakeController();
  controller->Init();
  controller->Init();
  EXPECT_EQ(network->initializeCalls, 1) << "in progress: not again";
  // nullopt in place of an adapter list is a failure and puts the state back to empty. The empty
  // list sent further down is a success with no adapters to name.
  network->initialized(std::nullopt);
  EXPECT_FALSE(controller->initState().has_value()) << "failed: back to not started";
  EXPECT_TRUE(network->loads.empty());

  controller->Init();
  EXPECT_EQ(network->initializeCalls, 2);
  network->initialized(std::vector<AdapterStatus>{});
  EXPECT_EQ(controller->initState(), std::optional<bool>(true));
  // The consent answer and another Init are both triggers that could initialise again. Neither may
  // do so once the state is true, so the count stays at 2.
  network->consentUpdated(std::nullopt);
  controller->Init();
  EXPECT_EQ(network->initializeCalls, 2) << "done: never again";
}

TEST_F(AdmobControllerTest, ConsentOutcomesAreLogged) {
  AdmobController* controller = MakeController();
  controller->Init();
  // The consent error is logged, and as ads may not be requested either, initialisation does not
  // begin.
  network->consentUpdated(AdError{2, "Consent service unreachable."});
  EXPECT_TRUE(log.Contains("Failed to gather consent with error: Consent service unreachable."));
  EXPECT_EQ(network->initializeCalls, 0);
  // Asks for consent afresh, which stores a new callback. The network's fields are then changed
  // before that callback is invoked.
  controller->Init();
  network->canRequestAds = true;
  network->status = ConsentStatus::NotRequired;
  network->consentUpdated(std::nullopt);
  EXPECT_TRUE(log.Contains("Consent has been gathered: NotRequired"));
  EXPECT_EQ(network->initializeCalls, 1);
}

// A rate of 2 over `requests` interstitial requests, the unit's ad ready each time.
TEST_F(AdmobControllerTest, WithARateOfTwoEverySecondRequestShowsAnInterstitial) {
  AdmobController* controller = InitializedController();
  std::shared_ptr<ScriptedAd> ad = network->AnswerLoad(FullScreenFormat::Interstitial);
  std::vector<int> shownAfter;
  // Request 1 only counts. Request 2 reaches the rate and shows the ad, the close brings a fresh
  // one with no shows, request 3 counts again and request 4 shows it, which gives {2, 4}.
  for (int request = 1; request <= 4; ++request) {
    controller->ShowInterstitial();
    if (ad->shows == 0) continue;
    shownAfter.push_back(request);
    // The close is what makes the unit ask for its next ad. Without it AnswerLoad would find
    // nothing pending and fail the test.
    ad->events.OnAdFullScreenContentClosed.Invoke();
    ad = network->AnswerLoad(FullScreenFormat::Interstitial);
  }
  EXPECT_EQ(shownAfter, (std::vector<int>{2, 4}));
}

TEST_F(AdmobControllerTest, ARefusedShowStillStartsTheCountAgain) {
  AdmobController* controller = InitializedController();
  controller->ShowInterstitial();
  // The second request reaches the rate of 2 while the load is still unanswered, so the unit
  // refuses. The count returns to zero all the same.
  controller->ShowInterstitial();
  EXPECT_TRUE(log.Contains("Interstitial ad is not ready yet."));
  std::shared_ptr<ScriptedAd> ad = network->AnswerLoad(FullScreenFormat::Interstitial);
  // First request of the new count, so the ad stays unshown although it is ready. The one after it
  // makes two and shows it.
  controller->ShowInterstitial();
  EXPECT_EQ(ad->shows, 0) << "the count started again at the refusal";
  controller->ShowInterstitial();
  EXPECT_EQ(ad->shows, 1);
}

// One reason for which no interstitial may appear. arrange runs when an ad is already loaded, so a
// missing ad cannot be what keeps the count of shows at 0.
struct NoInterstitialCase {
  const char* name;
  std::function<void(AdmobController&)> arrange;
};

void PrintTo(const NoInterstitialCase& c, std::ostream* os) { *os << c.name; }

class NoInterstitial : public AdmobControllerTest, public ::testing::WithParamInterface<NoInterstitialCase> {};

TEST_P(NoInterstitial, IsEverShown) {
  AdmobController* controller = InitializedController();
  std::shared_ptr<ScriptedAd> ad = network->AnswerLoad(FullScreenFormat::Interstitial);
  GetParam().arrange(*controller);
  // Two of the cases set a rate of 1, at which the very first request would show the ad. Six
  // requests also go well past the fixture's usual rate of 2.
  for (int i = 0; i < 6; ++i) controller->ShowInterstitial();
  EXPECT_EQ(ad->shows, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Interstitials, NoInterstitial,
    ::testing::Values(NoInterstitialCase{"WithoutAConfig", [](AdmobController& c) { c.config = nullptr; }},
                      NoInterstitialCase{"WhenTheBuildTurnsThemOff",
                                         [](AdmobController& c) {
                                           // A rate of 1 leaves the switch below as the one thing
                                           // that can hold the ad back.
                                           auto config = PaddedConfig(1);
                                           config->showInterstitials = false;
                                           c.config = config;
                                         }},
                      NoInterstitialCase{"DuringPlay",
                                         [](AdmobController& c) {
                                           c.config = PaddedConfig(1);
                                           // The config allows an ad on every request, so only the
                                           // state of play stops it here.
                                           GameController::SetState(GameState::Playing);
                                         }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdmobControllerTest, TheSecondNetworksControllerAnswersEveryRequestByDoingNothing) {
  auto* controller = Make<OtherNetworkController>("Other Ads");
  auto config = std::make_shared<OtherNetworkConfig>();
  // With a rate of 1 no request is skipped for the count, so the silence comes from the controller
  // itself.
  config->interstitialAdShowRate = 1;
  controller->config = config;
  int rewards = 0;
  controller->OnUserReward.Add(Engine::Handler<>::From([&] { ++rewards; }));
  NewLines();
  // The calls go through the base class, as they do for code that does not know which network is
  // in use.
  AdsController& ads = *controller;
  ads.Init();
  ads.ShowBanner();
  ads.HideBanner();
  ads.ShowInterstitial();
  ads.ShowRewardedVideo();
  ads.ShowRewardedInterstitialAd();
  // Even a direct call must not raise OnUserReward, so the rewards counter stays at 0.
  ads.UserRewarded();
  // Several frames pass so that work put off to a later frame would be caught as well.
  Step(10);
  EXPECT_FALSE(ads.IsRewardedVideoAvaiable());
  EXPECT_FALSE(IsRewardedVideoOffered());
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(network->loads.empty());
  EXPECT_EQ(network->initializeCalls, 0);
  EXPECT_FALSE(network->consentUpdated);
  EXPECT_EQ(NewLines(), std::vector<std::string>{});
}

TEST_F(AdmobControllerTest, TheAdManagerCreatesOneControllerAndInitsIt) {
  Plumeward::BuildAdManager(*PaddedConfig());
  // A second build in the same scene, after which there must still be a working controller and
  // manager to find through Ins.
  Plumeward::BuildAdManager(*PaddedConfig());
  Step();
  auto* controller = dynamic_cast<AdmobController*>(AdsController::Ins());
  ASSERT_NE(controller, nullptr);
  // The slot is filled only by UpdateConsentInfo, so a callback in it proves that Init ran without
  // any call from the test.
  EXPECT_TRUE(network->consentUpdated) << "Init gathers consent";
  EXPECT_EQ(network->initializeCalls, 0);
  EXPECT_NE(AdManager::Ins(), nullptr);
}

TEST_F(AdmobControllerTest, ThePrivacyButtonIsInteractiveExactlyWhenPrivacyOptionsAreRequired) {
  AdmobController* controller = MakeController();
  auto* button = Make<Engine::Button>("Privacy");
  controller->BindPrivacyButton(button);
  // Binding sets the button at once. The status is still Unknown, which does not count as
  // required.
  EXPECT_FALSE(button->interactable);
  network->privacy = PrivacyOptionsRequirementStatus::Required;
  controller->Init();
  // The status was changed before Init, and the button has to follow it by the time the consent
  // update has been answered.
  network->consentUpdated(std::nullopt);
  EXPECT_TRUE(button->interactable);

  NewLines();
  controller->OpenPrivacyOptions();
  network->privacy = PrivacyOptionsRequirementStatus::NotRequired;
  // The button is refreshed when the form is dismissed, so a status that changed while the form
  // was open takes effect then.
  network->formDismissed(std::nullopt);
  EXPECT_FALSE(button->interactable);
  controller->OpenPrivacyOptions();
  network->formDismissed(AdError{5, "Form unavailable."});
  // Resetting reaches the network but writes no line, which is why the list below ends with the
  // form's error.
  controller->consent->ResetConsentInformation();
  EXPECT_EQ(network->resets, 1);
  const std::vector<std::string> lines = NewLines();
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "info: Showing privacy options form.",
                       "info: Privacy form opened successfully.",
                       "info: Showing privacy options form.",
                       "error: Failed to show consent privacy form with error: Form unavailable.",
                   }));
}

TEST_F(AdmobControllerTest, TheAdInspectorLogsItsOutcome) {
  AdmobController* controller = MakeController();
  NewLines();
  controller->OpenAdInspector();
  network->inspectorDone(std::nullopt);
  // The second opening stores a new callback over the used one, so the error below answers this
  // request.
  controller->OpenAdInspector();
  network->inspectorDone(AdError{1, "Not in test mode."});
  EXPECT_EQ(NewLines(), (std::vector<std::string>{
                            "info: Opening ad Inspector.",
                            "info: Ad Inspector opened successfully.",
                            "info: Opening ad Inspector.",
                            "error: Ad Inspector failed to open with error: Not in test mode.",
                        }));
}

}  // namespace
}  // namespace Tavrin::Testing
