// The simulated ad network's screen through the real scenes: the consent form
// answered with its buttons, the test ad's countdowns and close button, and
// nothing reaching the game underneath while either is up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DialogDB.h"
#include "dialogs/DialogType.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "screens/AdScreen.h"
#include "support/RealGame.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine::Ads;
using Panekit::DialogDB;
using Panekit::DialogType;

// Drives a simulated network through the real menu and reads what the ad screen says. The two
// counters add up over a whole test, so a second ad in the same test continues from the first
// one's totals.
class AdScreenTest : public Testing::RealGameTest {
 protected:
  void SetUp() override {
    RealGameTest::SetUp();
    // Has to exist before the menu opens, since the game's own ads may put their consent form up
    // on it during that opening.
    network = std::make_unique<SimulatedAdNetwork>(*app);
    OpenScene(GameScene::Menu, 1);
    // The game's own ads ask for consent at its first start: answered, then
    // forgotten, so each test starts from a player not yet asked.
    if (network->formShowing()) network->AnswerForm(true);
    // Forgetting the answer comes first, then the new update, and the short wait lets the update
    // finish before a test asks for a form.
    network->ResetConsentInfo();
    network->Initialize({});
    network->UpdateConsentInfo({}, {});
    StepSeconds(0.3);
  }
  void TearDown() override {
    // The network was built on the app, so it goes before the base class takes the game down.
    network.reset();
    RealGameTest::TearDown();
  }

  static AdScreen& Screen() { return *AdScreen::Ins(); }
  // A missing text reads "(none)", so a check for an empty note cannot pass merely because the
  // note was never wired up.
  static std::string Said(const Engine::Ref<Engine::Text>& text) { return text ? text->text() : "(none)"; }
  bool CloseShown() const { return FindActive<Engine::Button>("Close") != nullptr; }

  // SetUp leaves the player unasked, so the form is due here. The ad tests call this before they
  // load anything.
  void Consent() {
    network->LoadAndShowConsentFormIfRequired({});
    StepSeconds(0.3);
    Tap("Accept");
  }
  // A loaded ad of that format, shown with an earned callback that counts.
  std::shared_ptr<FullScreenAd> Show(FullScreenFormat format) {
    std::shared_ptr<FullScreenAd> ad;
    // The callback writes to the local through a reference, so the load has to complete within the
    // wait below, before this method returns.
    network->Load(format, "unit", LoadCompletion::From([&](std::shared_ptr<FullScreenAd> a, std::optional<AdError>) {
                    ad = std::move(a);
                  }));
    StepSeconds(network->settings.loadSeconds + 0.2);
    EXPECT_TRUE(ad);
    // ASSERT_TRUE cannot be used in a method that returns a value, so the failed load is reported
    // above and the null is handed back here before it is used.
    if (!ad) return ad;
    // Both callbacks are in place before any frame runs with the ad up, so neither an early close
    // nor an early reward goes uncounted.
    ad->events.OnAdFullScreenContentClosed.Add([this] { ++closed; });
    ad->Show(Engine::Handler<Reward>::From([this](Reward) { ++earned; }));
    Step(2);
    return ad;
  }

  std::unique_ptr<SimulatedAdNetwork> network;
  int earned = 0;
  int closed = 0;
};

TEST_F(AdScreenTest, TheConsentFormShowsOnceAndEitherButtonAnswersAndDismissesIt) {
  for (bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "accept" : "decline");
    // Without this the second pass would find the first pass's answer, and an answered form is not
    // shown again, as the end of the loop checks.
    network->ResetConsentInfo();
    network->UpdateConsentInfo({}, {});
    StepSeconds(0.3);
    int dismissed = 0;
    network->LoadAndShowConsentFormIfRequired(FormCompletion::From([&](std::optional<AdError> e) {
      EXPECT_FALSE(e);
      ++dismissed;
    }));
    StepSeconds(0.3);
    ASSERT_NE(FindActive<Engine::Button>("Accept"), nullptr);
    EXPECT_EQ(Said(Screen().formTitle), "YOUR PRIVACY");
    Tap(accept ? "Accept" : "Decline");
    EXPECT_EQ(FindActive<Engine::Button>("Accept"), nullptr);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(SimulatedAdNetwork::kConsentKey), accept ? "Accepted" : "Declined");
    network->LoadAndShowConsentFormIfRequired({});
    StepSeconds(0.3);
    EXPECT_EQ(FindActive<Engine::Button>("Accept"), nullptr) << "answered: the form shows no more";
  }
  // The last pass left "Declined" stored, yet this form still opens: it is asked for by the
  // player, so an earlier answer does not hold it back.
  network->ShowPrivacyOptionsForm({});
  StepSeconds(0.3);
  EXPECT_EQ(Said(Screen().formTitle), "PRIVACY OPTIONS");
  Tap("Accept");
  EXPECT_FALSE(network->IsPresenting());
}

TEST_F(AdScreenTest, ARewardedAdCountsDownItsRewardAndClosedEarlyEarnsNothing) {
  Consent();
  auto early = Show(FullScreenFormat::Rewarded);
  EXPECT_EQ(Said(Screen().adFormat), "Rewarded video");
  EXPECT_EQ(Said(Screen().countdown), "Reward in 5");
  EXPECT_EQ(Said(Screen().note), AdScreen::kNoRewardNote);
  ASSERT_TRUE(CloseShown()) << "a rewarded ad may be closed at any time";
  // Two of the five seconds pass, which leaves three on the countdown and the reward still out of
  // reach.
  StepSeconds(2);
  EXPECT_EQ(Said(Screen().countdown), "Reward in 3");
  Tap("Close");
  EXPECT_FALSE(network->IsPresenting());
  EXPECT_EQ(earned, 0);
  EXPECT_EQ(closed, 1);

  // The counters carry on from the early close: this ad brings the first reward, and its close is
  // the second.
  auto watched = Show(FullScreenFormat::Rewarded);
  StepSeconds(network->settings.rewardSeconds + 0.2);
  EXPECT_EQ(Said(Screen().countdown), AdScreen::kRewardEarned);
  EXPECT_EQ(Said(Screen().note), "");
  EXPECT_EQ(earned, 1) << "earned while the ad is still up";
  Tap("Close");
  EXPECT_EQ(closed, 2);
}

TEST_F(AdScreenTest, AnInterstitialShowsItsCloseButtonOnlyOnceItsCountdownIsOver) {
  Consent();
  auto ad = Show(FullScreenFormat::Interstitial);
  EXPECT_EQ(Said(Screen().adFormat), "Interstitial");
  EXPECT_EQ(Said(Screen().countdown), "Close in 3");
  EXPECT_EQ(Said(Screen().note), "");
  EXPECT_FALSE(CloseShown());
  // The margin steps just past the end of the countdown; until then the button must be absent,
  // which the check above has shown.
  StepSeconds(network->settings.closeAfterSeconds + 0.1);
  ASSERT_TRUE(CloseShown());
  EXPECT_EQ(Said(Screen().countdown), AdScreen::kReadyToClose);
  Tap("Close");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(network->IsPresenting());
}

TEST_F(AdScreenTest, WhileAnAdOrAFormIsUpTheGameUnderneathGetsNoTapsAndNoBackKey) {
  // Reads the raw mouse state in the very frame of the press, as game code polling the input
  // would, rather than through a button. The release gets a frame of its own, so the next call
  // starts with the finger up.
  const auto pressReachesGame = [this] {
    finger.PressAt({10, 10}).EndFrame();
    Step();
    const bool reached = Engine::Input::GetMouseButtonDown(0);
    finger.Release().EndFrame();
    Step();
    return reached;
  };
  EXPECT_TRUE(pressReachesGame()) << "nothing up: the game hears the press";
  network->LoadAndShowConsentFormIfRequired({});
  StepSeconds(0.3);
  EXPECT_FALSE(pressReachesGame()) << "under the form";
  // Each of these opens a dialog when it gets through, so one check that no dialog shows covers
  // both.
  Tap("Settings");
  PressBack();
  EXPECT_FALSE(DialogDB::Ins()->IsShowing()) << "neither the settings nor the quit question opened";
  Tap("Accept");

  auto ad = Show(FullScreenFormat::Interstitial);
  EXPECT_FALSE(pressReachesGame()) << "under the ad";
  Tap("Settings");
  PressBack();
  EXPECT_FALSE(DialogDB::Ins()->IsShowing());
  // No margin is needed here: the frames stepped since the ad came up have already used part of
  // the countdown.
  StepSeconds(network->settings.closeAfterSeconds);
  Tap("Close");
  EXPECT_TRUE(pressReachesGame()) << "the ad closed: the game hears presses again";
  // The same tap that did nothing under the form and the ad now opens the settings, which shows
  // that the earlier taps were blocked and did not simply miss.
  Tap("Settings");
  EXPECT_TRUE(DialogDB::Ins()->IsShowing(DialogType::Setting));
}

}  // namespace
}  // namespace Tavrin::Plumeward
