/*
 * Drives delayed and repeating behaviour through two clocks the tests control. Delays,
 * self-destruction and on-screen counters advance by stepping the engine, so a wait can be checked
 * just before and just after it is due. Saved stamps are measured against a wall clock replaced by
 * a fixture field, so hours pass by adding to that field while a Step merely lets the components
 * run. Components that act on becoming active are added to an inactive object, configured, and
 * only then activated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/WallClock.h"
#include "foundation/AutoDestroy.h"
#include "foundation/RepeatingAction.h"
#include "foundation/TimeActionHelper.h"
#include "foundation/TimerText.h"
#include "engine/ui/Text.h"
#include "foundation/Timer.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Time;

class TimedActionsTest : public Testing::EngineTest {};

TEST_F(TimedActionsTest, TimerRunsBeforeTaskAtOnceAndTaskAfterTheDelay) {
  auto* host = SceneObject::Create("host")->AddComponent<Engine::Component>();
  std::vector<std::string> calls;
  // The fourth argument runs inside Schedule itself, which is why "before" is recorded without a
  // single step. The two steps then straddle the delay: 0.98 s falls short of 1.0 s, and 1.03 s in
  // total is past it.
  Timer::Schedule(*host, 1.0f, [&] { calls.push_back("task"); }, [&] { calls.push_back("before"); });
  EXPECT_EQ(calls, std::vector<std::string>{"before"});
  StepSeconds(0.98);
  EXPECT_EQ(calls.size(), 1u);
  StepSeconds(0.05);
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "task"}));
}

TEST_F(TimedActionsTest, TimerInGameTimeWaitsOutAPauseRealTimeDoesNot) {
  auto* host = SceneObject::Create("host")->AddComponent<Engine::Component>();
  int game = 0, real = 0;
  Timer::Schedule(*host, 0.5f, [&] { ++game; });
  // The last argument selects real time. At time scale 0 the stepped second counts for this timer
  // but adds nothing to the game-time one, which still needs its 0.5 s after the scale returns to
  // 1.
  Timer::Schedule(*host, 0.5f, [&] { ++real; }, {}, true);
  Time::SetTimeScale(0);
  StepSeconds(1);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  Time::SetTimeScale(1);
  StepSeconds(0.55);
  EXPECT_EQ(game, 1);
}

TEST_F(TimedActionsTest, TimerEndsWithItsComponent) {
  auto* host = SceneObject::Create("host")->AddComponent<Engine::Component>();
  int calls = 0;
  Timer::Schedule(*host, 0.5f, [&] { ++calls; });
  // Deactivating the host's object is enough to drop the pending task; the component need not be
  // destroyed. The 1 s step goes well past the 0.5 s delay to show that the task is gone, not
  // late.
  host->gameObject().SetActive(false);
  StepSeconds(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(TimedActionsTest, AutoDestroyDisableOnlyDeactivatesAfterDelayAndRestartsOnReenable) {
  SceneObject* effect = SceneObject::Create("effect");
  // Kept inactive while configured, because activation starts the countdown and the delay must be
  // set by then.
  effect->SetActive(false);
  auto* ad = effect->AddComponent<AutoDestroy>();
  ad->disableOnly = true;
  ad->delay = 1.0f;
  effect->SetActive(true);
  StepSeconds(0.5);
  // Returned to its pool early: the pending call is cancelled...
  effect->SetActive(false);
  effect->SetActive(true);
  // By now 1.1 s have passed since the first activation, so a countdown left over from it would
  // already have fired. Only 0.6 s have passed since the second one; the next step brings that to
  // 1.05 s.
  StepSeconds(0.6);
  EXPECT_TRUE(effect->activeSelf()) << "...so the fresh delay started at re-enable";
  StepSeconds(0.45);
  EXPECT_FALSE(effect->activeSelf());
}

TEST_F(TimedActionsTest, AutoDestroyDestroysAfterDelayAndOverrideWaitsForTrigger) {
  SceneObject* a = SceneObject::Create("a");
  a->SetActive(false);
  a->AddComponent<AutoDestroy>()->delay = 0.5f;
  a->SetActive(true);
  // A Ref tests false once its object is destroyed, so it can be asked afterwards, when the raw
  // pointer may no longer be used.
  Ref<SceneObject> ra = a;

  SceneObject* b = SceneObject::Create("b");
  b->SetActive(false);
  auto* bd = b->AddComponent<AutoDestroy>();
  bd->delay = 0.5f;
  // With this set, activation alone starts no countdown: the object outlives its 0.5 s delay and
  // goes only after DestroyTrigger.
  bd->isOverride = true;
  b->SetActive(true);
  Ref<SceneObject> rb = b;

  StepSeconds(0.6);
  EXPECT_FALSE(ra);
  EXPECT_TRUE(rb);
  bd->DestroyTrigger();
  StepSeconds(0.6);
  EXPECT_FALSE(rb);
}

// --- wall-clock stamps ---

class WallClockTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The lambda reads the field at each call, so changing now moves the clock at once.
    Engine::WallClock::SetOverride([this] { return now; });
    Engine::PlayerPrefs::SetStore(nullptr);
  }
  void TearDown() override {
    // The override captures this fixture, so it has to go before the fixture does, or the next
    // clock read would reach a destroyed object.
    Engine::WallClock::ClearOverride();
    EngineTest::TearDown();
    Engine::PlayerPrefs::SetStore(nullptr);
  }
  // The quarter second is exact in a double, so a stamp that lost its fraction on the way through
  // text would fail the equality checks.
  double now = 1'700'000'000.25;
  TimeActionHelper::List list;
};

TEST_F(WallClockTest, StampsAreKeptUnderTheNameWithTimeSuffixAndReadBackExactly) {
  TimeActionHelper::SetActionTime(list, "DoubleCoin");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].key, "DoubleCoin_time");
  EXPECT_EQ(TimeActionHelper::GetActionTime(list, "DoubleCoin"), now);
  TimeActionHelper::SetActionTime(list, "DoubleCoin", 12.5);
  EXPECT_EQ(list.size(), 1u) << "updated in place";
  EXPECT_EQ(TimeActionHelper::GetActionTime(list, "DoubleCoin"), 12.5);
  // A name without a stamp reads as 0 for both the time and the elapsed time. An elapsed time of 0
  // therefore does not tell "never stamped" from "stamped just now".
  EXPECT_EQ(TimeActionHelper::GetActionTime(list, "Absent"), 0);
  EXPECT_EQ(TimeActionHelper::GetActionDeltaTime(list, "Absent"), 0);
  EXPECT_DOUBLE_EQ(TimeActionHelper::GetActionDeltaTime(list, "DoubleCoin"), now - 12.5);
  EXPECT_DOUBLE_EQ(TimeActionHelper::GetCurrentTimeInMills(), now * 1000);
}

TEST_F(WallClockTest, DamagedStampReadsAsNeverStampedAndIsReported) {
  // Added directly rather than through SetActionTime, so that the entry can hold text that is not
  // a number.
  list.emplace_back("Gift_time", "yesterday");
  Engine::LogCapture log(Engine::LogLevel::Warning);
  EXPECT_EQ(TimeActionHelper::GetActionTime(list, "Gift"), 0);
  EXPECT_TRUE(log.ContainsSubstring("Gift_time"));
}

TEST_F(WallClockTest, AvailabilityCountsWholeSecondsSinceTheStamp) {
  // The last argument decides the case of a name without a stamp: true answers available and
  // stores nothing, false answers unavailable and stamps the current time.
  EXPECT_TRUE(TimeActionHelper::IsActionAvailable(list, "A", 10, true));
  EXPECT_TRUE(list.empty()) << "available the first time stores nothing";
  EXPECT_FALSE(TimeActionHelper::IsActionAvailable(list, "A", 10, false));
  EXPECT_EQ(list.size(), 1u) << "the first call starts the period";
  now += 9.9;
  EXPECT_FALSE(TimeActionHelper::IsActionAvailable(list, "A", 10, false)) << "9.9 s truncate to 9";
  // Doubles near 1.7e9 lie about 2.4e-7 apart, and this sum rounds back to a fraction of exactly
  // .25. The difference is thus a full 10 s, not slightly less, which would truncate to 9.
  now += 0.1;
  EXPECT_TRUE(TimeActionHelper::IsActionAvailable(list, "A", 10, false));
}

TEST_F(WallClockTest, RepeatingActionIsDueOnFirstStartThenOncePerPeriodAndSaves) {
  auto* record = SceneObject::Create("record")->AddComponent<UserDataHandler>();
  record->LoadLocal();
  struct Counter {
    int reached = 0, waiting = 0;
  } c;
  // Each call builds a new object with the same action name, so only the stamp in the record links
  // one start to the next. With a 3600 s period the starts at 0, 1800 and 3600 s give reached,
  // waiting, reached.
  auto make = [&] {
    SceneObject* o = SceneObject::Create("action");
    o->SetActive(false);
    auto* a = o->AddComponent<RepeatingAction>();
    a->m_actionName = "Gift";
    a->m_repeatRateSeconds = 3600;
    a->onActionReached.Add([&] { ++c.reached; });
    a->onActionWaiting.Add([&] { ++c.waiting; });
    o->SetActive(true);
    return a;
  };
  make();
  Step();
  EXPECT_EQ(c.reached, 1);
  EXPECT_NE(Pref::GameData().find("Gift_time"), std::string::npos) << "the stamp was saved";
  now += 1800;
  make();
  Step();
  EXPECT_EQ(c.waiting, 1);
  now += 1800;
  make();
  Step();
  EXPECT_EQ(c.reached, 2);
  EXPECT_EQ(record->timeActions.size(), 1u);
}

TEST_F(WallClockTest, RepeatingActionWithADelayIsFirstDueAfterIt) {
  SceneObject::Create("record")->AddComponent<UserDataHandler>()->LoadLocal();
  int reached = 0;
  auto start = [&] {
    SceneObject* o = SceneObject::Create("action");
    o->SetActive(false);
    auto* a = o->AddComponent<RepeatingAction>();
    a->m_actionName = "Later";
    a->m_repeatRateSeconds = 600;
    a->m_inTimeSeconds = 60;
    a->onActionReached.Add([&] { ++reached; });
    o->SetActive(true);
    Step();
  };
  start();
  EXPECT_EQ(reached, 0);
  // The second object is new, yet it is due after 60 s rather than the 600 s period, so the first
  // start must have left its timing in the record.
  now += 60;
  start();
  EXPECT_EQ(reached, 1);
}

// A stored record of a later run: 500 coins and a stamp of "Gift" 10 s old.
void StoreLaterRunRecord(double stamp) {
  UserDataFields stored;
  stored.coin = 500;
  stored.timeActions.emplace_back("Gift_time", TimeActionHelper::FormatTime(stamp));
  Pref::SetGameData(Engine::Json::ToJsonText(stored));
  Pref::SetIsFirstTime(false);
}

TEST_F(WallClockTest, RepeatingActionStartedBeforeTheRecordIsLoadedWritesNothingUntilItIs) {
  StoreLaterRunRecord(now - 10);
  // Copied before the record object exists, so comparing the whole text later catches any save
  // made before loading.
  const std::string stored = Pref::GameData();
  auto* record = SceneObject::Create("record")->AddComponent<UserDataHandler>();
  SceneObject* o = SceneObject::Create("action");
  o->SetActive(false);
  auto* action = o->AddComponent<RepeatingAction>();
  action->m_actionName = "Gift";
  action->m_repeatRateSeconds = 3600;
  int reached = 0, waiting = 0;
  action->onActionReached.Add([&] { ++reached; });
  action->onActionWaiting.Add([&] { ++waiting; });
  o->SetActive(true);
  Step(3);
  EXPECT_EQ(Pref::GameData(), stored) << "the creation defaults were saved over the player's record";
  EXPECT_EQ(reached + waiting, 0);
  // Deactivated while it waits, it waits again once active.
  o->SetActive(false);
  o->SetActive(true);
  record->LoadLocal();
  Step();
  EXPECT_EQ(waiting, 1) << "judged by the stored stamp, 10 s into its hour";
  EXPECT_EQ(reached, 0);
  EXPECT_EQ(record->coin, 500);
  EXPECT_NE(Pref::GameData().find("\"coin\":500"), std::string::npos);
}

}  // namespace
}  // namespace Tavrin::Plumeward


namespace Tavrin {
namespace {

class TimerTextTest : public Testing::EngineTest {
 protected:
  TimerText* Make(float seconds, bool countUp) {
    Engine::SceneObject* o = Engine::SceneObject::Create("timer");
    // The timer is never handed this label; it finds the Text on its own object. Make leaves the
    // clock idle until a test calls Run.
    label = o->AddComponent<Engine::Text>();
    TimerText* t = o->AddComponent<TimerText>();
    t->countUp = countUp;
    t->timeValue = seconds;
    t->OnCounting.Add([this] { ++counting; });
    t->OnCountDownComplete.Add([this] { ++completed; });
    return t;
  }
  Engine::Text* label = nullptr;
  int counting = 0, completed = 0;
};

TEST_F(TimerTextTest, CountdownShowsEachSecondAndCompletesOneSecondAfterZero) {
  TimerText* t = Make(3, false);
  t->Run();
  std::vector<std::string> shown{label->text()};
  // Run shows 00:03 at once. Seconds one to three show 2, 1 and 0, each raising OnCounting; the
  // fourth leaves the text alone, raises OnCountDownComplete and stops the clock.
  for (int s = 0; s < 4; ++s) {
    StepSeconds(1);
    shown.push_back(label->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00", "00:00"}));
  EXPECT_EQ(counting, 3);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t->isRunning());
}

TEST_F(TimerTextTest, CountdownFromZeroCompletesAfterOneSecondWithoutCounting) {
  TimerText* t = Make(0, false);
  t->Run();
  StepSeconds(0.9);
  EXPECT_EQ(completed, 0);
  StepSeconds(0.2);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(counting, 0);
  EXPECT_EQ(label->text(), "00:00");
}

TEST_F(TimerTextTest, FormatsAndColours) {
  struct Case {
    float value;
    bool hour, minute, second;
    std::string text;
  };
  // 3725 s is 1 h 2 min 5 s. The flags are not independent: minutes without hours bring the
  // seconds along even when those are off, and hours without minutes leave the seconds alone.
  const std::vector<Case> cases = {
      {3725, true, true, true, "01:02:05"}, {3725, true, true, false, "01:02"},
      {3725, false, true, true, "02:05"},   {3725, false, true, false, "02:05"},
      {3725, true, false, true, "05"},      {90061, true, true, true, "01:01:01"},  // whole days dropped
  };
  TimerText* t = Make(0, true);
  for (const auto& c : cases) {
    t->showHour = c.hour, t->showMinute = c.minute, t->showSecond = c.second;
    t->SetTime(c.value);
    EXPECT_EQ(label->text(), c.text) << c.value;
  }
  t->SetTime(-4);
  EXPECT_EQ(t->timeValue, 0);
  t->SetTime(5);
  EXPECT_EQ(label->color(), t->timeOut) << "at the notice threshold";
  t->SetTime(6);
  EXPECT_EQ(label->color(), t->normal);
}

TEST_F(TimerTextTest, TimesBeyondAWholeSecondCountShowTheClocksLimit) {
  struct Case {
    float value;
    std::string text;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<Case> cases = {
      {inf, "23:59:59"},   {1e30f, "23:59:59"},  {-inf, "-23:-59:-59"},
      {std::nanf(""), "00:00:00"}, {3e9f, "05:20:00"},  // 3e9 s is whole days and 5 h 20 min
  };
  TimerText* t = Make(0, false);
  t->showHour = true;
  for (const auto& c : cases) {
    // Written straight to the field because SetTime raises negative values to 0. Converting
    // infinity, NaN or 1e30 to an integer is undefined in C++, so the formatting has to settle
    // them beforehand.
    t->timeValue = c.value;
    t->UpdateText();
    EXPECT_EQ(label->text(), c.text) << c.value;
  }
}

TEST_F(TimerTextTest, StopKeepsTheValueAndResumeContinues) {
  TimerText* t = Make(10, true);
  t->Run();
  StepSeconds(2.01);
  t->Stop();
  float kept = t->timeValue;
  StepSeconds(3);
  EXPECT_EQ(t->timeValue, kept);
  EXPECT_EQ(completed, 0) << "a stopped clock does not complete";
  t->Resume();
  StepSeconds(1.01);
  EXPECT_EQ(t->timeValue, kept + 1);
}

TEST_F(TimerTextTest, ClockOnAHostEndsWithTheHost) {
  auto* host = Engine::SceneObject::Create("host")->AddComponent<Engine::Component>();
  TimerText* t = Make(5, false);
  // The clock runs on the host although the timer's own object stays active, so deactivating the
  // host freezes the count at 1.
  t->Run(host);
  StepSeconds(1.01);
  EXPECT_EQ(counting, 1);
  host->gameObject().SetActive(false);
  StepSeconds(3);
  EXPECT_EQ(counting, 1);
}

}  // namespace
}  // namespace Tavrin
