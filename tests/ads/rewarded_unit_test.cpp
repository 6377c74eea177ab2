/*
 * Plays rewarded ads against a scripted ad network, so each test decides when a load is answered
 * and which callback the shown ad raises. The fixture gives the unit the controller's reward event
 * and then starts its first load, which waits until Loaded() or a failed answer settles it. Tests
 * show the ad, invoke its events by hand, and read the results from the rewards counter, the
 * unit's readiness and the number of loads pending on the network. The retry test counts engine
 * frames instead of waiting in real time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ads/AdsController.h"
#include "ads/AdsFixture.h"
#include "ads/RewaredVideoAd.h"
#include "engine/time/Time.h"

namespace Tavrin::Testing {
namespace {

using Engine::Ads::AdError;
using Engine::Ads::FullScreenFormat;
using Engine::Ads::Reward;

class RewardedUnitTest : public ScriptedAdsTest {
 protected:
  void SetUp() override {
    ScriptedAdsTest::SetUp();
    controller = Make<AdsController>("Ads");
    controller->config = PaddedConfig();
    controller->OnUserReward.Add(Engine::Handler<>::From([this] { ++rewards; }));
    unit = Make<RewaredVideoAd>("Rewarded");
    unit->UseRewardEventOf(controller);
    unit->LoadAd(controller);
  }
  void TearDown() override {
    // The time scale is global, and one test sets it to 0; without this line later tests would run
    // with the game paused.
    Engine::Time::SetTimeScale(1);
    ScriptedAdsTest::TearDown();
  }
  std::shared_ptr<ScriptedAd> Loaded() { return network->AnswerLoad(FullScreenFormat::Rewarded); }

  AdsController* controller = nullptr;
  RewaredVideoAd* unit = nullptr;
  int rewards = 0;
};

TEST_F(RewardedUnitTest, TheRewardIsRaisedOnTheControllerOnlyFromTheEarnedCallbackAndOncePerView) {
  std::shared_ptr<ScriptedAd> ad = Loaded();
  int ownRewards = 0;
  unit->OnUserReward.Add(Engine::Handler<>::From([&] { ++ownRewards; }));
  unit->ShowAd();
  ad->events.OnAdFullScreenContentOpened.Invoke();
  EXPECT_EQ(rewards, 0) << "opening pays nothing";
  // Two earned callbacks in one view must pay once, so the count below is 1 and not 2.
  ad->earned(Reward{"coins", 1});
  ad->earned(Reward{"coins", 1});
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(ownRewards, 0) << "the controller's event replaced the unit's own";
  ad->events.OnAdFullScreenContentClosed.Invoke();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(network->Pending(FullScreenFormat::Rewarded), 1) << "the next one is on its way";
}

TEST_F(RewardedUnitTest, AViewClosedEarlyPaysNothingAndTheNextAdIsLoadedAllTheSame) {
  std::shared_ptr<ScriptedAd> ad = Loaded();
  unit->ShowAd();
  ad->events.OnAdFullScreenContentClosed.Invoke();
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(unit->IsReady());
  ASSERT_EQ(network->Pending(FullScreenFormat::Rewarded), 1) << "closed early, the unit is not left empty";
  // Empties the log so that the message looked for below can only come from the second ShowAd.
  log.Clear();
  unit->ShowAd();
  EXPECT_TRUE(log.Contains("Rewarded ad is not ready yet.")) << "until the reload answers";
  Loaded();
  EXPECT_TRUE(unit->IsReady());
}

TEST_F(RewardedUnitTest, AnAdThatFailsToOpenIsReplaced) {
  std::shared_ptr<ScriptedAd> ad = Loaded();
  unit->ShowAd();
  ad->events.OnAdFullScreenContentFailed.Invoke(AdError{4, "Expired."});
  EXPECT_EQ(network->Pending(FullScreenFormat::Rewarded), 1);
}

TEST_F(RewardedUnitTest, AFailedLoadIsTriedAgainAfterAGrowingDelayEvenWhileTheGameIsPaused) {
  Engine::Time::SetTimeScale(0);
  // Fails the pending load; the whole seconds until the unit asks again.
  const auto failAndTime = [this] {
    network->AnswerLoad(FullScreenFormat::Rewarded, false, AdError{3, "No fill."});
    int frames = 0;
    // The limit of 6000 frames, 100 seconds at 60 frames a second, ends the loop if the unit never
    // asks again.
    for (; network->Pending(FullScreenFormat::Rewarded) == 0 && frames < 60 * 100; ++frames) Step();
    // Rounding absorbs a frame or so of slack: 121 frames give 2.02, so 2.
    return std::lround(frames / 60.0);
  };
  std::vector<long> delays;
  for (int attempt = 0; attempt < 7; ++attempt) delays.push_back(failAndTime());
  // The delay doubles after each failure up to 64 seconds, where the seventh attempt stays.
  EXPECT_EQ(delays, (std::vector<long>{2, 4, 8, 16, 32, 64, 64}));
  Loaded();
  // The answered load left nothing pending, so a new one is requested here for failAndTime to
  // fail.
  unit->LoadAd(controller);
  EXPECT_EQ(failAndTime(), 2) << "a load that succeeded starts the delays again";
}

}  // namespace
}  // namespace Tavrin::Testing
