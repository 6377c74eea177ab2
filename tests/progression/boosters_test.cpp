/*
 * Checks how boosters live by their stored time stamps: a purchase writes a stamp, the controller
 * judges and counts down from it, the HUD list shows the time left, and a restart reads the stamp
 * back. Two clocks matter here, the wall clock that the stamps use and the game time that the
 * countdown uses. Changing `now` moves the wall clock alone, while Pass also runs frames, so a
 * time scale of 0 during Pass lets the two drift apart.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/Pref.h"
#include "engine/json/Json.h"
#include "progression/BoosterFixture.h"
#include "progression/IBoosterQuery.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::SceneObject;
using Testing::TempDir;

class BoostersTest : public Testing::BoosterTest {};

TEST_F(BoostersTest, AFirstLaunchStoresOneExpiredStampPerBoosterAndShowsNone) {
  StartRun();
  ASSERT_EQ(record->timeActions.size(), table.boosters.size());
  for (const BoosterEntry& entry : table.boosters) {
    // A new record gets stamps one full duration in the past, so each booster counts as just
    // ended. The damage booster, which runs 60 s, is stamped now - 60.
    EXPECT_EQ(TimeActionHelper::GetActionTime(record->timeActions, entry.actionName), now - entry.stat.timeTrigger)
        << entry.actionName;
    EXPECT_NE(Pref::GameData().find(entry.actionName + "_time"), std::string::npos) << "saved";
    EXPECT_FALSE(IsBoosterActive(entry.type));
  }
  EXPECT_TRUE(boosters->GetActiveBoosterCtrs().empty());
  EXPECT_FALSE(boosters->IsHaveBoosterActive());
  BuildHudList()->Draw();
  Step();
  EXPECT_TRUE(HudCountdowns().empty());
  EXPECT_EQ(boosterUpdates, 0);
}

TEST_F(BoostersTest, BuyingNeedsThePriceAndPutsTheBoosterIntoTheHudList) {
  StartRun();
  // Built before the purchases and not drawn by hand in this test, so the entries can only come
  // from what a purchase sets off.
  BuildHudList();
  struct Case {
    BoosterType type;
    int coins;
    bool bought;
  };
  // Prices: damage 50, fire rate 20.
  for (Case c : {Case{BoosterType::DOUBLE_GUN_DAMAGE, 49, false}, Case{BoosterType::DOUBLE_GUN_DAMAGE, 50, true},
                 Case{BoosterType::DOUBLE_GUN_FIRE_RATE, 19, false}, Case{BoosterType::DOUBLE_GUN_FIRE_RATE, 20, true}}) {
    // Coins are set to one below the price and then to the price itself. A refusal must leave 49
    // as it was, and a purchase at 50 must leave 0.
    record->coin = c.coins;
    const std::string before = Stamp(c.type);
    // The counter runs on through all four cases, so each case looks at the difference.
    const int purchasesBefore = purchases;
    EXPECT_EQ(Buy(c.type), c.bought) << c.coins;
    EXPECT_EQ(record->coin, c.bought ? 0 : c.coins);
    EXPECT_EQ(IsBoosterActive(c.type), c.bought);
    EXPECT_EQ(purchases - purchasesBefore, c.bought ? 1 : 0);
    if (c.bought) {
      EXPECT_EQ(Stamp(c.type), TimeActionHelper::FormatTime(now));
      EXPECT_NE(Pref::GameData().find("\"coin\":0"), std::string::npos) << "saved with the purchase";
    } else {
      EXPECT_EQ(Stamp(c.type), before);
    }
  }
  Step();
  EXPECT_EQ(HudCountdowns(), (std::vector<std::string>{"01:00", "01:00"})) << "both, in the manager's order";
}

TEST_F(BoostersTest, ABoosterRunsOnAfterARestartByItsStoredStampAndNotAfterItsDuration) {
  TempDir dir;
  const std::string path = dir.File("plumeward.db");
  OpenStore(path);
  StartRun();
  record->coin = 100;
  now += 0.3;  // a stamp with a fraction
  ASSERT_TRUE(Buy(BoosterType::DOUBLE_ENEMY_COIN));
  const std::string stamp = Stamp(BoosterType::DOUBLE_ENEMY_COIN);
  // Kept as a number and compared for equality after the restart, so the saved text must hold the
  // fraction of a second without rounding.
  const double stored = TimeActionHelper::GetActionTime(record->timeActions, "coin");

  // The booster runs 300 s, so 199.5 s are left. The list cuts that to 199, which is 3 x 60 + 19.
  now += 100.5;
  Restart(path);
  EXPECT_EQ(TimeActionHelper::GetActionTime(record->timeActions, "coin"), stored) << "read back exactly";
  EXPECT_TRUE(IsBoosterActive(BoosterType::DOUBLE_ENEMY_COIN)) << "active once its controller has started";
  EXPECT_FALSE(IsBoosterActive(BoosterType::DOUBLE_GUN_DAMAGE));
  BuildHudList()->Draw();
  EXPECT_EQ(HudCountdowns(), std::vector<std::string>{"03:19"}) << "199.5 s left, in whole seconds";

  // Now 300.5 s after the purchase, half a second beyond the duration.
  now += 200;
  Restart(path);
  EXPECT_FALSE(IsBoosterActive(BoosterType::DOUBLE_ENEMY_COIN));
  BuildHudList()->Draw();
  Step();
  EXPECT_TRUE(HudCountdowns().empty());
  EXPECT_EQ(Stamp(BoosterType::DOUBLE_ENEMY_COIN), stamp) << "an ended booster keeps its stamp";
}

TEST_F(BoostersTest, ABoosterEndsByItsStampPostingOnceAndLeavingTheHudList) {
  StartRun();
  record->coin = 50;
  ASSERT_TRUE(Buy(BoosterType::DOUBLE_GUN_DAMAGE));  // 60 s
  // 59.6 s are left and the fraction is cut, giving 00:59.
  Pass(0.4);
  BuildHudList()->Draw();
  EXPECT_EQ(HudCountdowns(), std::vector<std::string>{"00:59"});
  // The purchase has posted updates of its own; from here only the ending is counted.
  boosterUpdates = 0;
  // 59.8 s in all. The text already reads 00:00 but the entry must stay listed, because a shown
  // zero doesn't mean that the booster is over.
  Pass(59.4);
  EXPECT_TRUE(IsBoosterActive(BoosterType::DOUBLE_GUN_DAMAGE)) << "paid time is left: 0.2 s";
  EXPECT_EQ(HudCountdowns(), std::vector<std::string>{"00:00"});
  Pass(0.3);
  EXPECT_FALSE(IsBoosterActive(BoosterType::DOUBLE_GUN_DAMAGE)) << "over by its stamp 0.1 s ago";
  EXPECT_TRUE(HudCountdowns().empty());
  EXPECT_EQ(boosterUpdates, 1);
  // More frames after the end must not post the ending again.
  Pass(2);
  EXPECT_EQ(boosterUpdates, 1);
}

TEST_F(BoostersTest, APauseLengthensABoosterUntilALaterCheckFindsItOver) {
  StartRun();
  record->coin = 10;
  ASSERT_TRUE(Buy(BoosterType::INVINCIBLE_SHIELD));  // 30 s
  BuildHudList()->Draw();
  Pass(10);
  // Game time stops while the clock runs on. After Pass(60) the stamp is 70 s old, yet the
  // countdown still holds the 20 s left from the 10 s played.
  Engine::Time::SetTimeScale(0);
  Pass(60);
  EXPECT_TRUE(IsBoosterActive(BoosterType::INVINCIBLE_SHIELD)) << "the countdown stood still";
  EXPECT_EQ(HudCountdowns(), std::vector<std::string>{"00:20"});
  boosterUpdates = 0;
  // UpdateAction compares the stamp with the clock again instead of trusting the countdown: 70 s
  // is beyond the 30 s duration, so the booster ends here and posts once.
  Ctr(BoosterType::INVINCIBLE_SHIELD)->UpdateAction();  // as opening the booster shop does
  EXPECT_FALSE(IsBoosterActive(BoosterType::INVINCIBLE_SHIELD));
  EXPECT_TRUE(HudCountdowns().empty());
  EXPECT_EQ(boosterUpdates, 1);
}

TEST_F(BoostersTest, ACountdownCompletedInGameTimeAfterAPauseEndsTheBooster) {
  StartRun();
  record->coin = 10;
  ASSERT_TRUE(Buy(BoosterType::INVINCIBLE_SHIELD));
  BuildHudList()->Draw();
  Engine::Time::SetTimeScale(0);
  Pass(5);
  Engine::Time::SetTimeScale(1);
  // The stamp is 34.9 s old but only 29.9 s of game time have been counted, so 0.1 s remains. The
  // next 0.2 s completes the countdown and ends the booster without a call to UpdateAction.
  Pass(29.9);
  EXPECT_TRUE(IsBoosterActive(BoosterType::INVINCIBLE_SHIELD)) << "30 s of play, 5 of them paused, lengthen it";
  Pass(0.2);
  EXPECT_FALSE(IsBoosterActive(BoosterType::INVINCIBLE_SHIELD));
}

TEST_F(BoostersTest, MovingTheClockLengthensOrEndsARunningBoosterNeverCountingBelowZero) {
  struct Case {
    double shift;
    bool active;
    double remaining;  // when active
  };
  const double far = 1e12;
  StartRun();
  BuildHudList();
  // The time left is 60 minus the shift: -100 gives 160 and 59.5 gives 0.5, while 61 lies past the
  // end. The last shift leaves more seconds than a 32-bit int can hold, so a countdown text that
  // overflowed would show up as a minus sign.
  for (Case c : {Case{-100, true, 160}, Case{61, false, 0}, Case{59.5, true, 0.5}, Case{-far, true, 60 + far}}) {
    record->coin = 50;
    // An earlier case can leave the booster running. Buying again starts a fresh 60 s rather than
    // adding to the rest, otherwise the expected times would be too long.
    ASSERT_TRUE(Buy(BoosterType::DOUBLE_GUN_DAMAGE));
    const double bought = now;
    now += c.shift;
    // No expected time is negative, so -1 left in place means that nothing was reported.
    double reported = -1;
    BoosterController* controller = Ctr(BoosterType::DOUBLE_GUN_DAMAGE);
    auto heard = controller->OnBoosterRunning.Add([&](double remaining) { reported = remaining; });
    // No frame runs between the clock's jump and this call, so Draw itself must make the
    // controller judge its stamp anew.
    drawer->Draw();
    // Removed within the same pass of the loop, because the handler refers to `reported`, which
    // ends with it.
    controller->OnBoosterRunning.Remove(heard);
    EXPECT_EQ(controller->IsActive(), c.active) << c.shift;
    if (c.active) {
      EXPECT_DOUBLE_EQ(reported, c.remaining) << c.shift;
      ASSERT_EQ(HudCountdowns().size(), 1u);
      EXPECT_EQ(HudCountdowns()[0].find('-'), std::string::npos) << HudCountdowns()[0];
    } else {
      EXPECT_EQ(reported, -1) << "an ended booster reports no time";
    }
    // The clock goes back and a frame runs, so each case starts from the same time.
    now = bought;
    Step();
  }
}

// A stored record of a later run: 500 coins, and the shield booster bought 10 s ago.
void StoreLaterRunRecord(double boughtAt) {
  UserDataFields stored;
  stored.coin = 500;
  // Only the shield gets a stamp, so the list is shorter than the booster table and has to be
  // completed when the record is loaded.
  stored.timeActions.emplace_back("shield_time", TimeActionHelper::FormatTime(boughtAt));
  Pref::SetGameData(Engine::Json::ToJsonText(stored));
  Pref::SetIsFirstTime(false);
}

TEST_F(BoostersTest, BoostersMadeBeforeTheRecordIsLoadedWaitForItAndWriteNothingOverIt) {
  StoreLaterRunRecord(now - 10);
  const std::string stored = Pref::GameData();
  // Made by hand instead of through StartRun, in order to leave DataGroup out. The record then
  // exists with its creation values but isn't loaded, and for two frames the booster controllers
  // must not save it.
  SceneObject* managers = SceneObject::Create("Managers");
  bus = managers->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  record = managers->AddComponent<UserDataHandler>();
  boosters = BoosterManager::Create(table);
  Step(2);
  EXPECT_EQ(Pref::GameData(), stored) << "the record's creation defaults replaced the player's progress";
  managers->AddComponent<DataGroup>();  // its start loads the record
  Step(2);
  EXPECT_EQ(record->coin, 500);
  EXPECT_NE(Pref::GameData().find("\"coin\":500"), std::string::npos);
  EXPECT_TRUE(IsBoosterActive(BoosterType::INVINCIBLE_SHIELD)) << "judged by the stored stamp";
  // One stamp was stored, and by now each booster in the table has one.
  EXPECT_EQ(record->timeActions.size(), table.boosters.size());
}

TEST_F(BoostersTest, TheQueriesSkipAMissingControllerAndTheSlotEmptiesWithTheManager) {
  StartRun();
  record->coin = 10;
  ASSERT_TRUE(Buy(BoosterType::INVINCIBLE_SHIELD));
  // Only one controller is removed while the manager stays, so the lookup has to return null and
  // the other queries have to pass over the gap. The Step lets the destruction take effect first.
  Engine::Destroy(&Ctr(BoosterType::DOUBLE_GUN_DAMAGE)->gameObject());
  Step();
  EXPECT_EQ(boosters->GetBoosterCtr(BoosterType::DOUBLE_GUN_DAMAGE), nullptr);
  EXPECT_FALSE(IsBoosterActive(BoosterType::DOUBLE_GUN_DAMAGE));
  EXPECT_EQ(boosters->GetActiveBoosterCtrs().size(), 1u);
  int calls = 0;
  // Both callbacks raise the same counter, so a call to either one, success or failure, is caught.
  DataGroup::Ins()->BuyBooster(nullptr, [&] { ++calls; }, [&] { ++calls; });
  EXPECT_EQ(calls, 0) << "no booster, no purchase";
  Engine::Destroy(&boosters->gameObject());
  Step();
  EXPECT_FALSE(IsBoosterActive(BoosterType::INVINCIBLE_SHIELD)) << "no manager: nothing runs";
}

}  // namespace
}  // namespace Tavrin::Plumeward
