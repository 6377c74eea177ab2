/*
 * Takes a simulated ad network through initialisation, consent, loading and showing, while a
 * headless presenter plays the part of the player who accepts, declines, watches or closes. The
 * network answers in later frames, so the cases ask, step frames, and only then read what the
 * callbacks stored. The fixture owns the network, the presenter, a wall clock that it sets by hand
 * and one list of event strings, in which the order of events can be compared. Cases that show an
 * ad start from Ready, because loads are refused until initialisation and consent are both done.
 * Cases that differ only in data run as parameterised tests over small structs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/HeadlessAdPresenter.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"

#include "support/EngineFixture.h"

namespace Tavrin::Engine::Ads {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SimulatedAdNetworkTest : public Testing::EngineTest {
 public:  // the cases' tables arrange through it
  using EngineTest::Step;
  void SetUp() override {
    // The base comes first because the network is built on its app.
    EngineTest::SetUp();
    // PlayerPrefs is static and holds the consent answer, so its store is set anew before a
    // network is built; the first-start case counts on finding no answer there.
    PlayerPrefs::SetStore(nullptr);
    // The lambda reads the member on each call, so a case moves time on just by adding to it. It
    // captures the fixture, which is why TearDown has to clear the override before the fixture
    // dies.
    WallClock::SetOverride([this] { return now; });
    network = std::make_unique<SimulatedAdNetwork>(*app);
    presenter = std::make_unique<HeadlessAdPresenter>();
  }
  void TearDown() override {
    // Undone in reverse: the presenter and the network go while the app they ran on still exists,
    // and the base is torn down last.
    presenter.reset();
    network.reset();
    WallClock::ClearOverride();
    PlayerPrefs::SetStore(nullptr);
    EngineTest::TearDown();
  }

  // Past every delay the network answers after.
  void Settle() { StepSeconds(network->settings.loadSeconds + 0.2); }

  // Initialised, with the player's consent.
  void Ready() {
    // Each stage waits for the one before it. The form comes up only once the update has set the
    // status to Required, and Accept needs a form on screen, so a Settle stands between the calls.
    // A failed ASSERT here returns from Ready alone; the calling case goes on.
    network->Initialize({});
    network->UpdateConsentInfo({}, {});
    Settle();
    network->LoadAndShowConsentFormIfRequired({});
    Settle();
    presenter->Accept();
    Settle();
    ASSERT_TRUE(network->CanRequestAds());
  }

  // Both the ad and the error are empty until the answer comes. The count tells "no answer yet"
  // from "answered", and would also reveal a load answered twice.
  struct Loaded {
    std::shared_ptr<FullScreenAd> ad;
    std::optional<AdError> error;
    int answers = 0;
  };
  // The load's answer lands in the returned record.
  std::shared_ptr<Loaded> Load(FullScreenFormat format, const std::string& unit = "unit-1") {
    // The callback shares ownership of the record, so an answer that arrives after the caller has
    // dropped its copy still writes to live memory.
    auto out = std::make_shared<Loaded>();
    network->Load(format, unit, LoadCompletion::From([out](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
      out->ad = std::move(ad);
      out->error = std::move(e);
      ++out->answers;
    }));
    return out;
  }
  // Uses EXPECT because GoogleTest's fatal assertions cannot be used in a function that returns a
  // value. When no ad is served the failure is logged and the caller gets null.
  std::shared_ptr<FullScreenAd> LoadReady(FullScreenFormat format) {
    auto loaded = Load(format);
    Settle();
    EXPECT_TRUE(loaded->ad) << (loaded->error ? loaded->error->message : "no answer");
    return loaded->ad;
  }

  // Every event of an ad, and its reward, in order.
  void Record(FullScreenAd& ad) {
    // The handlers append to the fixture's list, so only what is raised after this call is seen;
    // several cases choose the moment of the call for that reason. A payment of 8000 in USD
    // becomes "paid 8000 USD", and a failure keeps its message after the prefix for substring
    // matching.
    ad.events.OnAdFullScreenContentOpened.Add([this] { seen.push_back("opened"); });
    ad.events.OnAdImpressionRecorded.Add([this] { seen.push_back("impression"); });
    ad.events.OnAdPaid.Add([this](AdValue v) { seen.push_back("paid " + std::to_string(v.value) + " " + v.currencyCode); });
    ad.events.OnAdFullScreenContentClosed.Add([this] { seen.push_back("closed"); });
    ad.events.OnAdFullScreenContentFailed.Add([this](AdError e) { seen.push_back("failed: " + e.message); });
  }
  // The reward goes into the same list as the ad's events, which lets a case check that it was
  // earned before the ad closed.
  Handler<Reward> Earn() {
    return Handler<Reward>::From([this](Reward r) { seen.push_back("earned " + r.type); });
  }

  // The time WallClock reports during a case. It stands still while frames are stepped and moves
  // only when a case adds to it.
  double now = 1'800'000'000.0;
  std::unique_ptr<SimulatedAdNetwork> network;
  std::unique_ptr<HeadlessAdPresenter> presenter;
  std::vector<std::string> seen;
};

TEST_F(SimulatedAdNetworkTest, AnswersComeInALaterFrameNeverInsideTheCall) {
  std::optional<std::vector<AdapterStatus>> adapters;
  int answers = 0;
  network->Initialize(Handler<std::optional<std::vector<AdapterStatus>>>::From(
      [&](std::optional<std::vector<AdapterStatus>> a) { adapters = std::move(a), ++answers; }));
  // The delay is taken when the call is made: the first request keeps the default one, and only
  // the second has none. That is why a single frame gives one answer and the other needs Settle.
  network->settings.answerSeconds = 0;
  network->Initialize(Handler<std::optional<std::vector<AdapterStatus>>>::From(
      [&](std::optional<std::vector<AdapterStatus>>) { ++answers; }));
  EXPECT_EQ(answers, 0);
  Step();  // asked outside any frame: the next frame may answer what is due
  EXPECT_EQ(answers, 1) << "the call with no delay";
  Settle();
  EXPECT_EQ(answers, 2);
  ASSERT_TRUE(adapters);
  ASSERT_EQ(adapters->size(), 2u);
  EXPECT_EQ((*adapters)[0].state, "Ready");
}

TEST_F(SimulatedAdNetworkTest, InitialisationSetToFailAnswersWithNoStatusAndAllowsNoLoads) {
  network->settings.failInitialize = true;
  bool failed = false;
  // An empty optional, not an empty list, is how a failed initialisation is reported.
  network->Initialize(Handler<std::optional<std::vector<AdapterStatus>>>::From(
      [&](std::optional<std::vector<AdapterStatus>> a) { failed = !a; }));
  // Takes consent out of the way, so the refusal of the load below can only come from the failed
  // initialisation.
  network->settings.consentRequired = false;
  network->UpdateConsentInfo({}, {});
  Settle();
  EXPECT_TRUE(failed);
  auto loaded = Load(FullScreenFormat::Interstitial);
  Settle();
  ASSERT_TRUE(loaded->error);
  EXPECT_THAT(loaded->error->message, HasSubstr("not initialised"));
}

struct GateCase {
  const char* name;
  bool initialise;
  bool consent;
  // Handed over with its spaces: " unit-1 " is served, while a unit of nothing but spaces counts
  // as no id.
  const char* unit;
  const char* refusal;  // null: served
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages;
// without it the struct would appear as raw bytes.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class LoadGateTest : public SimulatedAdNetworkTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(LoadGateTest, AdsAreServedOnlyAfterInitialisationAndConsent) {
  const GateCase& c = GetParam();
  if (c.initialise) network->Initialize({});
  // Sent whether or not the network was initialised: consent can be updated and its form answered
  // without initialisation, as the BeforeInitialisation row needs.
  network->UpdateConsentInfo({}, {});
  Settle();
  if (c.consent) {
    network->LoadAndShowConsentFormIfRequired({});
    Settle();
    // Declining is an answer too. It opens the gate just as accepting does, but the ad then served
    // describes itself as non-personalised.
    ASSERT_TRUE(presenter->Decline());
  }
  auto loaded = Load(FullScreenFormat::Rewarded, c.unit);
  // A request is counted inside the call, before its answer and even if it will be refused, so the
  // four rows all read 1 here.
  EXPECT_EQ(network->requestCount(), 1);
  Settle();
  EXPECT_EQ(loaded->answers, 1);
  if (!c.refusal) {
    ASSERT_TRUE(loaded->ad);
    EXPECT_FALSE(loaded->error);
    EXPECT_THAT(loaded->ad->GetResponseInfo(), HasSubstr("non-personalised"));
    return;
  }
  EXPECT_FALSE(loaded->ad);
  ASSERT_TRUE(loaded->error);
  // The three refusals share one code; only the message tells which gate stopped the load.
  EXPECT_EQ(loaded->error->code, SimulatedAdNetwork::kInvalidRequest);
  EXPECT_THAT(loaded->error->message, HasSubstr(c.refusal));
}

// The last argument turns each row's name into the test's suffix, so the names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Gates, LoadGateTest,
                         ::testing::Values(GateCase{"Served", true, true, " unit-1 ", nullptr},
                                           GateCase{"BeforeInitialisation", false, true, "unit-1", "not initialised"},
                                           GateCase{"BeforeConsent", true, false, "unit-1", "consent"},
                                           GateCase{"WithoutUnitId", true, true, "  ", "no ad unit id"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatedAdNetworkTest, ALoadCompletesAfterItsDelayWithAFreshAdAndSetFailuresCountDown) {
  Ready();
  network->settings.loadSeconds = 0.5f;
  auto first = Load(FullScreenFormat::Interstitial);
  // 0.4 s falls short of the 0.5 s delay; the further 0.2 s makes 0.6 s and passes it.
  StepSeconds(0.4);
  EXPECT_EQ(first->answers, 0);
  StepSeconds(0.2);
  ASSERT_TRUE(first->ad);
  auto second = LoadReady(FullScreenFormat::Interstitial);
  // The two ads have the same format and unit, so differing response info shows that each load
  // makes an ad of its own.
  EXPECT_NE(first->ad->GetResponseInfo(), second->GetResponseInfo());

  // Each failed load takes one off the count: with 2 set, the first two loads get no fill and the
  // third is served. failEveryLoad, set further down, works without a count.
  network->settings.failNextLoads = 2;
  std::vector<bool> served;
  for (int i = 0; i < 3; ++i) {
    auto loaded = Load(FullScreenFormat::AppOpen);
    Settle();
    served.push_back(loaded->ad != nullptr);
    if (!loaded->ad) {
      EXPECT_EQ(loaded->error->code, SimulatedAdNetwork::kNoFill);
    }
  }
  EXPECT_THAT(served, ElementsAre(false, false, true));
  network->settings.failEveryLoad = true;
  auto failing = Load(FullScreenFormat::Rewarded);
  Settle();
  EXPECT_TRUE(failing->error);
}

TEST_F(SimulatedAdNetworkTest, ACallbackMayAskAgainAndIsAnsweredLater) {
  Ready();
  int answers = 0;
  // A std::function, since a lambda cannot name itself to ask again. It is captured by reference
  // and has to outlive the answers, which all arrive in the Settle calls below.
  std::function<void()> ask = [&] {
    network->Load(FullScreenFormat::Interstitial, "unit-1",
                  LoadCompletion::From([&](std::shared_ptr<FullScreenAd>, std::optional<AdError>) {
                    if (++answers < 3) ask();
                  }));
  };
  ask();
  Settle();
  // A load asked for inside the callback starts a delay of its own, and one Settle runs just past
  // a single delay. So each Settle brings one answer, and the third callback stops asking because
  // 3 < 3 is false.
  EXPECT_EQ(answers, 1);
  Settle();
  Settle();
  EXPECT_EQ(answers, 3);
}

TEST_F(SimulatedAdNetworkTest, ConsentIsRequiredOnAFirstStartAndTheAnswerIsKeptSoTheFormShowsOnce) {
  EXPECT_EQ(network->consentStatus(), ConsentStatus::Unknown);
  EXPECT_FALSE(network->CanRequestAds());
  network->UpdateConsentInfo({}, {});
  Settle();
  EXPECT_EQ(network->consentStatus(), ConsentStatus::Required);
  EXPECT_EQ(network->privacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Required);
  int dismissed = 0;
  network->LoadAndShowConsentFormIfRequired(FormCompletion::From([&](std::optional<AdError> e) {
    EXPECT_FALSE(e);
    ++dismissed;
  }));
  Settle();
  ASSERT_EQ(presenter->formOnScreen(), AdForm::Consent);
  EXPECT_TRUE(network->IsPresenting());
  ASSERT_TRUE(presenter->Accept());
  // The form leaves the screen inside Accept, while its completion waits for the next frame.
  EXPECT_FALSE(presenter->formOnScreen());
  EXPECT_EQ(dismissed, 0) << "answered later";
  Step();
  EXPECT_EQ(dismissed, 1);
  EXPECT_TRUE(network->CanRequestAds());
  EXPECT_EQ(PlayerPrefs::GetString(SimulatedAdNetwork::kConsentKey), "Accepted");

  // The next run: ads may be requested before the update, and no form shows.
  presenter.reset();
  // The network was built on the app, so it goes before the restart and a new one is built
  // afterwards. The prefs store is not set again here, which lets the saved answer carry over into
  // the second run.
  network.reset();
  RestartApplication();
  network = std::make_unique<SimulatedAdNetwork>(*app);
  presenter = std::make_unique<HeadlessAdPresenter>();
  EXPECT_TRUE(network->CanRequestAds());
  network->UpdateConsentInfo({}, {});
  Settle();
  network->LoadAndShowConsentFormIfRequired(FormCompletion::From([&](std::optional<AdError>) { ++dismissed; }));
  Settle();
  EXPECT_FALSE(presenter->formOnScreen());
  // The completion runs even when no form was needed, so the count goes from 1 to 2.
  EXPECT_EQ(dismissed, 2);
  EXPECT_EQ(network->consentStatus(), ConsentStatus::Obtained);

  // The privacy options ask again; a reset forgets the answer.
  network->ShowPrivacyOptionsForm({});
  Settle();
  ASSERT_EQ(presenter->formOnScreen(), AdForm::PrivacyOptions);
  // A second answer overwrites the first: the key held "Accepted" until now.
  presenter->Decline();
  EXPECT_EQ(PlayerPrefs::GetString(SimulatedAdNetwork::kConsentKey), "Declined");
  // Takes effect inside the call: the key is gone and the status is Unknown again with no frame
  // stepped.
  network->ResetConsentInfo();
  EXPECT_FALSE(PlayerPrefs::HasKey(SimulatedAdNetwork::kConsentKey));
  EXPECT_EQ(network->consentStatus(), ConsentStatus::Unknown);
  network->UpdateConsentInfo({}, {});
  Settle();
  EXPECT_EQ(network->consentStatus(), ConsentStatus::Required);
}

struct FormFailureCase {
  const char* name;
  // Takes the owning pointer by reference, so that a row can destroy the presenter itself. The
  // rows' lambdas capture nothing, which is what lets them convert to plain function pointers.
  void (*arrange)(SimulatedAdNetwork&, std::unique_ptr<HeadlessAdPresenter>&);
  const char* message;
};

void PrintTo(const FormFailureCase& c, std::ostream* os) { *os << c.name; }

class FormFailureTest : public SimulatedAdNetworkTest, public ::testing::WithParamInterface<FormFailureCase> {};

TEST_P(FormFailureTest, AFormThatCannotShowAnswersWithAnErrorAndChangesNothing) {
  network->UpdateConsentInfo({}, {});
  Settle();
  // The update has already brought the status to Required, so a form would show now if the row did
  // not break one condition. The BeforeTheUpdate row does it by resetting consent back to Unknown.
  GetParam().arrange(*network, presenter);
  std::optional<AdError> error;
  network->LoadAndShowConsentFormIfRequired(FormCompletion::From([&](std::optional<AdError> e) { error = e; }));
  Settle();
  ASSERT_TRUE(error);
  EXPECT_THAT(error->message, HasSubstr(GetParam().message));
  EXPECT_FALSE(network->formShowing());
  EXPECT_FALSE(PlayerPrefs::HasKey(SimulatedAdNetwork::kConsentKey));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FormFailureTest,
    ::testing::Values(
        FormFailureCase{"SetToFail", [](SimulatedAdNetwork& n, auto&) { n.settings.failForms = true; }, "set to fail"},
        FormFailureCase{"NoPresenter", [](SimulatedAdNetwork&, auto& p) { p.reset(); }, "nothing can present"},
        FormFailureCase{"BeforeTheUpdate", [](SimulatedAdNetwork& n, auto&) { n.ResetConsentInfo(); },
                        "must be updated"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatedAdNetworkTest, AConsentUpdateSetToFailAnswersWithAnErrorAndTheStatusStays) {
  network->settings.failConsentUpdate = true;
  std::optional<AdError> error;
  network->UpdateConsentInfo({}, FormCompletion::From([&](std::optional<AdError> e) { error = e; }));
  Settle();
  ASSERT_TRUE(error);
  EXPECT_EQ(network->consentStatus(), ConsentStatus::Unknown);
  EXPECT_FALSE(network->CanRequestAds());
}

struct ShowCase {
  const char* name;
  FullScreenFormat format;
  bool watchToEnd;
  // The whole sequence, compared for equality: a missing, extra or misplaced event fails the case.
  std::vector<std::string> events;
};

void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }

class ShowTest : public SimulatedAdNetworkTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowTest, AShownAdRaisesItsEventsAndEarnsOnlyWhenWatchedToItsEnd) {
  const ShowCase& c = GetParam();
  Ready();
  auto ad = LoadReady(c.format);
  Record(*ad);
  EXPECT_TRUE(ad->CanShowAd());
  ad->Show(Earn());
  EXPECT_TRUE(seen.empty()) << "nothing inside the call";
  EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
  Step();
  ASSERT_EQ(presenter->adOnScreen(), c.format);
  if (c.watchToEnd) {
    EXPECT_TRUE(presenter->WatchToEnd());
  } else {
    // One second is enough for CloseNow to succeed on the rewarded formats, and too short to earn
    // the reward, as the closed-early rows expect.
    StepSeconds(1);
    EXPECT_TRUE(presenter->CloseNow());
  }
  EXPECT_FALSE(presenter->adOnScreen());
  Settle();
  EXPECT_EQ(seen, c.events);
}

const std::vector<std::string> kOpened{"opened", "impression"};
// Puts the parts in the order they are raised. Events("paid 8000 USD", {"closed"}) gives opened,
// impression, paid 8000 USD, closed.
std::vector<std::string> Events(const char* paid, std::vector<std::string> tail) {
  std::vector<std::string> all = kOpened;
  all.push_back(paid);
  all.insert(all.end(), tail.begin(), tail.end());
  return all;
}

// Interstitial and app open ads are watched to the end as well, yet their rows list no reward:
// watching earns only on the two rewarded formats.
INSTANTIATE_TEST_SUITE_P(
    Formats, ShowTest,
    ::testing::Values(
        ShowCase{"RewardedWatched", FullScreenFormat::Rewarded, true, Events("paid 8000 USD", {"earned Reward", "closed"})},
        ShowCase{"RewardedClosedEarly", FullScreenFormat::Rewarded, false, Events("paid 8000 USD", {"closed"})},
        ShowCase{"RewardedInterstitialWatched", FullScreenFormat::RewardedInterstitial, true,
                 Events("paid 6000 USD", {"earned Reward", "closed"})},
        ShowCase{"RewardedInterstitialClosedEarly", FullScreenFormat::RewardedInterstitial, false,
                 Events("paid 6000 USD", {"closed"})},
        ShowCase{"Interstitial", FullScreenFormat::Interstitial, true, Events("paid 2500 USD", {"closed"})},
        ShowCase{"AppOpen", FullScreenFormat::AppOpen, true, Events("paid 1500 USD", {"closed"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatedAdNetworkTest, TheCountdownRunsInRealTimeAndPausesNothing) {
  Ready();
  auto rewarded = LoadReady(FullScreenFormat::Rewarded);
  Record(*rewarded);
  Time::SetTimeScale(0);  // the game is paused
  rewarded->Show(Earn());
  Step();
  // The frame that puts the ad on screen takes nothing off the countdown, so it still reads the
  // full time.
  EXPECT_EQ(network->showing()->secondsLeft, network->settings.rewardSeconds);
  // Stops 0.5 s before the end; the 0.6 s that follow run 0.1 s past it. Both pass at time scale
  // 0, so the countdown cannot be using scaled time.
  StepSeconds(network->settings.rewardSeconds - 0.5);
  EXPECT_FALSE(network->showing()->rewardEarned);
  StepSeconds(0.6);
  EXPECT_TRUE(network->showing()->rewardEarned);
  EXPECT_EQ(Time::timeScale(), 0) << "the network pauses and resumes nothing";
  // The flag is set as soon as the countdown ends, but the callback is delivered in a later frame.
  Step();
  EXPECT_EQ(seen.back(), "earned Reward") << "earned while still on screen";
  EXPECT_TRUE(presenter->CloseNow());
  Step();
  EXPECT_EQ(seen.back(), "closed");
  Time::SetTimeScale(1);

  auto interstitial = LoadReady(FullScreenFormat::Interstitial);
  interstitial->Show();
  Step();
  // A refused close returns false and leaves the ad up, so the same ad can be closed once its
  // waiting time has passed.
  EXPECT_FALSE(presenter->CloseNow()) << "no close before its button comes";
  StepSeconds(network->settings.closeAfterSeconds + 0.1);
  EXPECT_TRUE(network->showing()->closeAllowed);
  EXPECT_TRUE(presenter->CloseNow());
}

struct RefusedShowCase {
  const char* name;
  void (*arrange)(SimulatedAdNetworkTest&, FullScreenAd&);
  const char* message;
};

void PrintTo(const RefusedShowCase& c, std::ostream* os) { *os << c.name; }

class RefusedShowTest : public SimulatedAdNetworkTest, public ::testing::WithParamInterface<RefusedShowCase> {};

TEST_P(RefusedShowTest, AShowThatCannotBeServedRaisesFailedToOpenAndNothingElse) {
  Ready();
  auto ad = LoadReady(FullScreenFormat::Rewarded);
  // Runs before Record on purpose: the AlreadyShown row shows the ad once in full, and those
  // events would otherwise land in the list that must hold a single failure.
  GetParam().arrange(*this, *ad);
  Record(*ad);
  EXPECT_FALSE(ad->CanShowAd());
  ad->Show(Earn());
  Settle();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_THAT(seen[0], HasSubstr(GetParam().message));
  EXPECT_FALSE(presenter->adOnScreen());
}

// The Expired row adds 3601 to the fixture's clock without stepping a frame, so the ad's age is
// all that changes.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedShowTest,
    ::testing::Values(
        RefusedShowCase{"Destroyed", [](auto&, FullScreenAd& ad) { ad.Destroy(); }, "destroyed"},
        RefusedShowCase{"Expired", [](auto& t, FullScreenAd&) { t.now += 3601; }, "expired"},
        RefusedShowCase{"AlreadyShown",
                        [](auto& t, FullScreenAd& ad) {
                          ad.Show();
                          t.Step();
                          t.presenter->WatchToEnd();
                          // Lets the events of the first showing go out before the case starts
                          // recording.
                          t.Step();
                        },
                        "already shown"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatedAdNetworkTest, WithoutAPresenterOrWithAnotherAdUpAShowFailsToOpen) {
  Ready();
  auto first = LoadReady(FullScreenFormat::Interstitial);
  auto second = LoadReady(FullScreenFormat::AppOpen);
  Record(*second);
  first->Show();
  Step();
  second->Show();
  Step();
  // Only the second ad is recorded, so the list holds its failure and none of the first ad's
  // events.
  EXPECT_THAT(seen, ElementsAre(HasSubstr("another ad")));
  // Clears the screen, so that the third ad can fail only for want of a presenter. Loading that ad
  // needs none.
  presenter->WatchToEnd();
  Step();

  presenter.reset();
  seen.clear();
  auto third = LoadReady(FullScreenFormat::AppOpen);
  Record(*third);
  third->Show();
  Step();
  EXPECT_THAT(seen, ElementsAre(HasSubstr("nothing can present")));
}

TEST_F(SimulatedAdNetworkTest, AnAdDestroyedOrLetGoOfOnScreenIsTakenOffAndRaisesNothingMore) {
  Ready();
  for (bool letGo : {false, true}) {
    auto ad = LoadReady(FullScreenFormat::Rewarded);
    ad->Show(Earn());
    Step();
    // Recorded after the opening frame, so the opening events are already past and the list can
    // stay empty. The handler from Earn writes to the same list and would betray a late reward.
    Record(*ad);
    ASSERT_TRUE(presenter->adOnScreen());
    // The second pass drops the case's only reference instead of calling Destroy; being on screen
    // must not keep the ad there.
    if (letGo) ad.reset(); else ad->Destroy();
    Step();
    EXPECT_FALSE(presenter->adOnScreen()) << (letGo ? "let go" : "destroyed");
    EXPECT_FALSE(network->IsPresenting());
    // Outlasts the whole countdown, so a reward still running for the removed ad would have
    // arrived by now.
    StepSeconds(network->settings.rewardSeconds + 1);
    EXPECT_TRUE(seen.empty());
  }
}

TEST_F(SimulatedAdNetworkTest, AnEarnedCallbackOnAComponentGoneIsNeverCalled) {
  struct Listener : Component {
    void OnEarned(Reward) { ++*calls; }
    // Points at a counter owned by the case, which can still be read after the component is gone.
    int* calls = nullptr;
  };
  Ready();
  int calls = 0;
  auto* listener = SceneObject::Create("Listener")->AddComponent<Listener>();
  listener->calls = &calls;
  auto ad = LoadReady(FullScreenFormat::Rewarded);
  // Made from the component and its method, not from a bare lambda, which ties the handler to the
  // listener's life.
  ad->Show(Handler<Reward>(listener, &Listener::OnEarned));
  Step();
  Destroy(&listener->gameObject());
  // The frame lets the destruction go through before the reward is earned.
  Step();
  presenter->WatchToEnd();
  Settle();
  EXPECT_EQ(calls, 0);
}

TEST_F(SimulatedAdNetworkTest, ABannerLoadsAndRecordsAnImpressionWhenShownAndNothingOnceDestroyed) {
  Ready();
  auto banner = network->CreateBannerView("banner-1", BannerPosition::Bottom);
  std::vector<std::string> got;
  banner->OnBannerAdLoaded.Add([&] { got.push_back("loaded"); });
  banner->events.OnAdImpressionRecorded.Add([&] { got.push_back("impression"); });
  banner->LoadAd();
  Settle();
  banner->Show();
  Step(2);
  EXPECT_THAT(got, ElementsAre("loaded", "impression"));

  // The banner is destroyed while its load is still under way; the answer is dropped and the list
  // stays at two entries.
  banner->LoadAd();
  banner->Destroy();
  Settle();
  EXPECT_EQ(got.size(), 2u);
  auto failing = network->CreateBannerView("banner-1", BannerPosition::Top);
  // The failure count applies to banner loads as well as to full-screen ones.
  network->settings.failNextLoads = 1;
  std::optional<AdError> error;
  failing->OnBannerAdLoadFailed.Add([&](AdError e) { error = e; });
  failing->LoadAd();
  Settle();
  EXPECT_TRUE(error);
}

TEST_F(SimulatedAdNetworkTest, ASecondNetworkIsRefusedAndAnAdOutlivingItsNetworkIsHarmless) {
  LogCapture log;
  // The refused network lives until the case ends, yet Current is null once the first is gone: it
  // does not move up to take its place.
  SimulatedAdNetwork second(*app);
  EXPECT_EQ(AdNetwork::Current(), network.get());
  EXPECT_TRUE(log.ContainsSubstring("a second ad network"));

  Ready();
  auto ad = LoadReady(FullScreenFormat::Interstitial);
  presenter.reset();
  network.reset();
  EXPECT_EQ(AdNetwork::Current(), nullptr);
  EXPECT_FALSE(ad->CanShowAd());
  // Nothing is left to answer the call; the case only requires that the call and the next frame
  // pass without harm.
  ad->Show();
  Step();
}

}  // namespace
}  // namespace Tavrin::Engine::Ads
