/*
 * Exercises AutoSpawnGun, which spends coins on guns at a fixed period, on a board of six slots.
 * The fixture stores the player's choice and coins, posts a level start so that the spawner reads
 * them, then moves time or calls SpawnGun directly. Results are read from the coins, the units on
 * the slots, the recorded bus events and the values sent to the two UI callbacks. Timed checks sit
 * just before and just after the moment a purchase is due.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/AutoSpawnGun.h"
#include "board/BoardFixture.h"
#include "data/stats/PassiveSkillSO.h"
#include "flow/GameState.h"

namespace Tavrin::Plumeward {
namespace {

using ::testing::ElementsAre;

// Five guns priced 10, 20, 40, 80, 160; six slots, all empty; a period of 1 s.
class AutoSpawn : public Testing::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    StartLevel(5, Row(6));
    // Sends the opening units back to their pools and clears the recorded events, so a test counts
    // only what it causes.
    Arrange({});
    GameController::ChangeState(GameState::Playing);
    spawner = Engine::SceneObject::Create("AutoSpawn")->AddComponent<AutoSpawnGun>();
    spawner->spawnPeriod = 1;
    spawner->OnUpdateUI.Add(Engine::Handler<bool, std::string_view>::From(
        [this](bool on, std::string_view icon) { shown.push_back({on, std::string(icon)}); }));
    spawner->OnCooldown.Add(Engine::Handler<float>::From([this](float p) { cooldowns.push_back(p); }));
  }

  // Unlocks ids 0 to count - 1.
  void Unlock(int count) {
    for (int id = 0; id < count; ++id) record->UpdateGunUnlocked(id, true);
  }
  // A level start with the choice stored as `on`.
  void StartWith(bool on, int coins) {
    record->coin = coins;
    record->setting.isAutoSpawnGun = on;
    // Posted last, since the spawner takes up the stored choice when the level starts.
    bus->PostEvent(GameState::Starting);
  }
  int Bought() const { return Count("AUTO_SPAWN_GUN_DONE"); }
  int Units() const {
    int units = 0;
    // Empty slots report -1, so only ids from 0 up are counted.
    for (int id : Ids()) units += id >= 0;
    return units;
  }

  struct Shown {
    bool on;
    std::string icon;
    bool operator==(const Shown&) const = default;
  };
  AutoSpawnGun* spawner = nullptr;
  std::vector<Shown> shown;
  std::vector<float> cooldowns;
};

struct Choice {
  int unlocked;
  int coins;
  int bought;  // -1: nothing
  int coinsLeft;
};
// GoogleTest finds this by its name and uses it to describe a failing case in words.
void PrintTo(const Choice& c, std::ostream* os) {
  *os << c.unlocked << " unlocked, " << c.coins << " coins";
}

class AutoSpawnChoice : public AutoSpawn, public ::testing::WithParamInterface<Choice> {};

TEST_P(AutoSpawnChoice, BuysTheHighestUnlockedGunItCanAfford) {
  const Choice& c = GetParam();
  Unlock(c.unlocked);
  StartWith(true, c.coins);
  // Asked before buying, because the purchase changes both the coins and the price that the answer
  // depends on.
  EXPECT_EQ(spawner->GetGunNeededId(), c.bought);
  spawner->SpawnGun();
  EXPECT_EQ(record->coin, c.coinsLeft);
  if (c.bought < 0) {
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(Units(), 0);
    return;
  }
  // The coins are announced before the finished purchase, and nothing else may be posted.
  EXPECT_THAT(posted, ElementsAre("UPDATE_COIN", "AUTO_SPAWN_GUN_DONE"));
  std::vector<int> placed;
  for (int id : Ids())
    if (id >= 0) placed.push_back(id);
  EXPECT_THAT(placed, ElementsAre(c.bought));
  const GunStatSO& gun = guns.gunStats[static_cast<size_t>(c.bought)];
  // Gun 3, for example, goes from 80 to 85.
  EXPECT_EQ(gun.buyingPrice, (10 << c.bought) + 5) << "raised one step (level 0 counts as 1)";
  EXPECT_EQ(record->GetGunData(c.bought)->stat, gun.ToJson()) << "and saved with the record";
  EXPECT_EQ(shown.back(), (Shown{true, gun.thumb}));
}

// With 100 coins, gun 3 at 80 is the best within reach and 20 remain; with only three guns
// unlocked it is gun 2 at 40, leaving 60. Nine coins are one short of the cheapest gun, while 10
// and 160 match a price exactly and must be enough.
INSTANTIATE_TEST_SUITE_P(Board, AutoSpawnChoice,
                         ::testing::Values(Choice{5, 100, 3, 20}, Choice{5, 9, -1, 9}, Choice{5, 10, 0, 0},
                                           Choice{3, 100, 2, 60}, Choice{5, 160, 4, 0}));

TEST_F(AutoSpawn, PaysTheListedPriceWithoutThePassiveSkillReduction) {
  PassiveSkillSO skill;
  skill.id = "cheaper";
  skill.type = PassiveSkillType::REDUCE_BUYING_PRICE;
  skill.bonusRate = 0.5f;
  skill.maxLevel = 3;
  skills.skillStats = {skill};
  // Proves that the reduction is in force, as otherwise the test would pass without showing
  // anything. Paying the full 80 leaves 20; a reduced price would leave more.
  ASSERT_LT(data->GetRealGunPrice(80, PassiveSkillType::REDUCE_BUYING_PRICE), 80);
  Unlock(5);
  StartWith(true, 100);
  spawner->SpawnGun();
  EXPECT_EQ(record->coin, 20);
}

TEST_F(AutoSpawn, SwitchedOnItWaitsAFullPeriodThenBuysEveryPeriod) {
  Unlock(1);
  StartWith(false, 1000);
  Step(5);
  // The same call switches on here and off further down, and stores the choice each time.
  spawner->AutoSpawnTrigger();
  EXPECT_TRUE(record->setting.isAutoSpawnGun);
  EXPECT_EQ(shown.back(), (Shown{true, ""}));
  // The checks fall at 0.95, 1.05 and 2.05 s after switching on, around the first purchase and
  // past the second.
  StepSeconds(0.95);
  EXPECT_EQ(Bought(), 0);
  StepSeconds(0.1);
  EXPECT_EQ(Bought(), 1);
  StepSeconds(1);
  EXPECT_EQ(Bought(), 2);
  ASSERT_GE(cooldowns.size(), 3u);
  EXPECT_NEAR(cooldowns.front(), 1, 0.05f);
  for (size_t i = 1; i < cooldowns.size(); ++i) {
    // A value may fail to fall only where the countdown restarts, and there it has to be exactly
    // 1.
    if (cooldowns[i] >= cooldowns[i - 1]) {
      EXPECT_FLOAT_EQ(cooldowns[i], 1) << "falls, and jumps back to 1 after an attempt";
    }
  }
  spawner->AutoSpawnTrigger();
  EXPECT_FALSE(record->setting.isAutoSpawnGun);
  StepSeconds(3);
  EXPECT_EQ(Bought(), 2);
}

TEST_F(AutoSpawn, TheCountdownRestartsWhenAPurchaseIsImpossible) {
  Unlock(1);
  StartWith(true, 1000);
  // Six units fill all six slots, so the attempt due at 1 s finds no room.
  Arrange({0, 0, 0, 0, 0, 0});
  StepSeconds(1.02);
  EXPECT_EQ(Bought(), 0) << "the board was full";
  Arrange({0, 0, 0, 0, 0, -1});
  // This ends at about 1.92 s, with a slot free all the while; the next attempt is due at 2 s and
  // the last wait carries the clock past it.
  StepSeconds(0.9);
  EXPECT_EQ(Bought(), 0) << "not held back for the moment it became possible";
  StepSeconds(0.15);
  EXPECT_EQ(Bought(), 1);
}

TEST_F(AutoSpawn, NothingIsBoughtWhileAUnitIsDraggedNorWhenTheGameIsNotPlaying) {
  Unlock(1);
  StartWith(true, 1000);
  Arrange({0, -1, -1, -1, -1, -1});
  Press(Place(0));
  // The unit is held long enough for an attempt to come due during the drag; the assertion after
  // the loop makes sure it was still held then.
  for (int i = 0; i < 62; ++i) MoveTo({-3, 3, 0});
  ASSERT_EQ(BoardController::state, BoardState::Dragging);
  EXPECT_EQ(Bought(), 0);
  Release();
  StepSeconds(0.9);
  EXPECT_EQ(Bought(), 0) << "the next attempt comes one full period later";
  StepSeconds(0.1);
  EXPECT_EQ(Bought(), 1);
  GameController::ChangeState(GameState::Pausing);
  // Two whole periods pass while paused, without a purchase.
  StepSeconds(2);
  EXPECT_EQ(Bought(), 1);
}

TEST_F(AutoSpawn, AGunFirstReachedByAMergeBecomesACandidateTwoSecondsLater) {
  Unlock(1);
  StartWith(false, 1000);
  Arrange({0, 0, -1, -1, -1, -1});
  // Dropping gun 0 on another gun 0 merges them into gun 1, which unlocks it; the wait below gives
  // the merge time to finish.
  Drag(Place(0), Place(1));
  StepSeconds(0.6);
  ASSERT_TRUE(record->IsGunUnlocked(1));
  EXPECT_EQ(spawner->GetGunNeededId(), 0);
  // The two checks fall at 2.4 and 2.6 s after the drag. The refresh lands between them because
  // the two seconds run from the unlock, not from the release.
  StepSeconds(1.8);
  EXPECT_EQ(spawner->GetGunNeededId(), 0);
  StepSeconds(0.2);
  EXPECT_EQ(spawner->GetGunNeededId(), 1);
}

TEST_F(AutoSpawn, GameOverCancelsTheRefreshAfterAnUnlock) {
  Unlock(1);
  StartWith(false, 1000);
  Arrange({0, 0, -1, -1, -1, -1});
  Drag(Place(0), Place(1));
  StepSeconds(0.6);
  bus->PostEvent(GameState::Gameover);
  // Well past the time the refresh would have come, gun 1 is still not a candidate although it is
  // unlocked.
  StepSeconds(3);
  EXPECT_EQ(spawner->GetGunNeededId(), 0);
}

TEST_F(AutoSpawn, EachLevelStartReadsTheStoredChoice) {
  // No coins are needed, as being active depends on the stored choice and not on what can be
  // bought.
  StartWith(true, 0);
  EXPECT_TRUE(spawner->active());
  EXPECT_EQ(shown.back(), (Shown{true, ""}));
  StartWith(false, 0);
  EXPECT_FALSE(spawner->active());
  EXPECT_FLOAT_EQ(spawner->Progress(), 1);
}

}  // namespace
}  // namespace Tavrin::Plumeward
