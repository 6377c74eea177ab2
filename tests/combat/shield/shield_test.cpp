/*
 * Exercises the shield directly: hits, repairs, upgrades, price reductions and what survives a
 * restart. The fixture supplies the shield at level 3 with 100 durability in a running level,
 * together with its stat record, the player's record, the bus and a log of posted events. An
 * operation is judged by four things: the shield's own values, the coins, the callbacks counted in
 * an Outcome, and the event log. That log grows through a whole test, so tests clear it just
 * before the operation they want to isolate.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "combat/shield/ShieldFixture.h"
#include "foundation/InterfaceSlot.h"
#include "progression/IBoosterQuery.h"

namespace Tavrin::Plumeward {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::ShieldTest;

// Stands in for the booster manager. It announces itself through the interface slot on waking and
// withdraws on destruction, so the bonus code finds it there without a direct reference.
class FakeBoosters : public Engine::Component, public IBoosterQuery {
 public:
  bool invincible = false;
  // Other booster types read as inactive, whatever the flag says.
  bool IsBoosterActive(BoosterType type) const override { return type == BoosterType::INVINCIBLE_SHIELD && invincible; }
  void Awake() override { InterfaceSlot<IBoosterQuery>::Fill(this); }
  void OnDestroy() override { InterfaceSlot<IBoosterQuery>::Clear(this); }
};

// Counts the callbacks of one operation.
struct Outcome {
  int succeeded = 0;
  int failed = 0;
  // The callbacks capture this object's address, so an Outcome has to stay in place and outlive
  // the operation it is passed to.
  ShieldCallback Success() {
    return [this] { ++succeeded; };
  }
  ShieldCallback Failure() {
    return [this] { ++failed; };
  }
};

// ---- damage ----

TEST_F(ShieldTest, HitsWearItDownUntilTheLevelIsLostAndThenLandNoMore) {
  shield->TakeDamage(30);
  EXPECT_FLOAT_EQ(shield->durability(), 70);
  EXPECT_FLOAT_EQ(shield->DurabilityRemainingRate(), 0.7f);
  EXPECT_THAT(posted, ElementsAre("SHIELD_HITTED"));

  // The breaking hit posts Gameover in place of SHIELD_HITTED, so a listener that needs to know of
  // the last blow must follow both.
  shield->TakeDamage(70);
  EXPECT_FLOAT_EQ(shield->durability(), 0);
  EXPECT_THAT(posted, ElementsAre("SHIELD_HITTED", "Gameover")) << "a hit to exactly 0 breaks it";
  EXPECT_TRUE(GameController::IsGameover());

  // Were this hit counted, durability would read -10.
  shield->TakeDamage(10);
  EXPECT_FLOAT_EQ(shield->durability(), 0) << "once not playing, hits are ignored";
  EXPECT_THAT(posted, ElementsAre("SHIELD_HITTED", "Gameover"));
}

TEST_F(ShieldTest, HitsLandOnlyWhilePlaying) {
  // The event log must stay empty after this loop, so neither the ignored hits nor these state
  // changes may post anything that it records.
  for (GameState state : {GameState::Starting, GameState::Pausing, GameState::Completed}) {
    GameController::SetState(state);
    shield->TakeDamage(30);
  }
  EXPECT_FLOAT_EQ(shield->durability(), 100);
  EXPECT_THAT(posted, IsEmpty());
}

TEST_F(ShieldTest, TheInvincibleBoosterTurnsHitsAwayFromTheNextBoosterUpdateOn) {
  auto* boosters = Engine::SceneObject::Create("Boosters")->AddComponent<FakeBoosters>();
  boosters->invincible = true;
  // The booster is already on, but the bonus keeps its own flag and refreshes it on
  // SKILL_BOOSTER_UPDATE, so this hit still costs 10.
  shield->TakeDamage(10);
  EXPECT_FLOAT_EQ(shield->durability(), 90) << "the flag is false until the first booster update";

  bus->PostEvent(GameplayAction::SKILL_BOOSTER_UPDATE);
  EXPECT_TRUE(bonus->IsInvincibleShieldActived());
  posted.clear();
  // 500 is far beyond the 90 left: if any of it got through, the level would end.
  shield->TakeDamage(500);
  EXPECT_FLOAT_EQ(shield->durability(), 90);
  EXPECT_THAT(posted, IsEmpty());

  boosters->invincible = false;
  bus->PostEvent(GameplayAction::SKILL_BOOSTER_UPDATE);
  shield->TakeDamage(10);
  EXPECT_FLOAT_EQ(shield->durability(), 80);

  // Without a booster manager no booster runs.
  boosters->invincible = true;
  // The flag was switched on just before, so a false answer afterwards can only come from the
  // missing manager. The step carries out the destruction, and OnDestroy empties the slot before
  // the update event asks for it.
  Engine::Destroy(&boosters->gameObject());
  Step();
  bus->PostEvent(GameplayAction::SKILL_BOOSTER_UPDATE);
  EXPECT_FALSE(bonus->IsInvincibleShieldActived());
}

// ---- repair ----

TEST_F(ShieldTest, EachRepairWithinALevelCostsOneStepMore) {
  SetCoins(1000);
  EXPECT_EQ(shield->RepairPrice(), 80) << "50 + 10 × level 3";
  int coins = 1000;
  // At level 3 a repair adds 30 to the next one: 80, 110, 140, then 170. The balance goes 1000,
  // 920, 810, 670, and the stored copy is compared each time because a repair saves at once.
  for (int price : {80, 110, 140}) {
    shield->TakeDamage(40);
    // A fresh counter per round, so that exactly one success is expected each time.
    Outcome repair;
    shield->Repair(repair.Success(), repair.Failure());
    coins -= price;
    EXPECT_EQ(record->coin, coins) << "a repair of " << price;
    EXPECT_EQ(Stored().coin, coins) << "the repair is saved";
    EXPECT_FLOAT_EQ(shield->durability(), 100);
    EXPECT_EQ(repair.succeeded, 1);
    EXPECT_EQ(repair.failed, 0);
  }
  EXPECT_EQ(shield->RepairPrice(), 170);
  EXPECT_THAT(posted, ElementsAre("SHIELD_HITTED", "REPAIR_SHIELD", "SHIELD_HITTED", "REPAIR_SHIELD", "SHIELD_HITTED",
                                  "REPAIR_SHIELD"));

  shield->Init();
  EXPECT_EQ(shield->RepairPrice(), 80) << "a new level start sets the price back";
}

TEST_F(ShieldTest, ARepairTheShieldDoesNotNeedOrCannotPayChangesNothing) {
  // One coin short of the price of 80. On the full shield neither callback runs even so, which
  // means that the need for a repair is checked before the coins are.
  SetCoins(79);
  Outcome full;
  shield->Repair(full.Success(), full.Failure());
  EXPECT_EQ(full.succeeded + full.failed, 0) << "a full shield is not repaired, nor refused";

  shield->TakeDamage(40);
  posted.clear();
  Outcome shortOfCoins;
  shield->Repair(shortOfCoins.Success(), shortOfCoins.Failure());
  EXPECT_EQ(shortOfCoins.failed, 1);
  EXPECT_EQ(shortOfCoins.succeeded, 0);
  EXPECT_EQ(record->coin, 79);
  EXPECT_FLOAT_EQ(shield->durability(), 60);
  // A refused repair must not raise the price either.
  EXPECT_EQ(shield->RepairPrice(), 80);
  EXPECT_THAT(posted, IsEmpty());

  shield->Repair(nullptr, nullptr);  // callbacks may be absent
  EXPECT_EQ(record->coin, 79);
}

// ---- upgrade ----

TEST_F(ShieldTest, AnUpgradeRefillsTheRaisedDurabilityAndRecomputesBothPrices) {
  SetCoins(1000);
  shield->TakeDamage(40);
  // This repair lifts the next repair price to 110, so the 90 expected after the upgrade shows a
  // reset and not merely an untouched price.
  shield->Repair(nullptr, nullptr);
  shield->TakeDamage(40);
  posted.clear();

  Outcome upgrade;
  shield->Upgrade(upgrade.Success(), upgrade.Failure());
  EXPECT_EQ(upgrade.succeeded, 1);
  EXPECT_EQ(record->coin, 1000 - 80 - 125);
  EXPECT_EQ(stat.level, 4);
  EXPECT_FLOAT_EQ(stat.durability, 200);
  // Durability was 60 before the upgrade. The shield is filled to the new maximum of 200 and does
  // not just gain the added 100.
  EXPECT_FLOAT_EQ(shield->durability(), 200);
  EXPECT_EQ(shield->RepairPrice(), 90) << "50 + 10 × level 4, the raised repair price dropped";
  EXPECT_EQ(shield->UpgradePrice(), 185) << "125 + 20 × 3";
  // The refill is part of the upgrade, so no REPAIR_SHIELD is posted for it.
  EXPECT_THAT(posted, ElementsAre("UPGRADE_SHEILD"));
}

TEST_F(ShieldTest, AnUpgradeWithTooFewCoinsRunsTheFailureAndChangesNothing) {
  // One coin less than the price of 125.
  SetCoins(124);
  Outcome upgrade;
  shield->Upgrade(upgrade.Success(), upgrade.Failure());
  EXPECT_EQ(upgrade.failed, 1);
  EXPECT_EQ(upgrade.succeeded, 0);
  EXPECT_EQ(record->coin, 124);
  EXPECT_EQ(stat.level, 3);
  EXPECT_EQ(shield->UpgradePrice(), 125);
  EXPECT_THAT(posted, IsEmpty());
}

// The record refuses an upgrade at its maximum level; charged first, the
// player would pay for nothing.
TEST_F(ShieldTest, AtTheMaximumLevelAnUpgradeTakesNoCoinsAndDoesNothing) {
  stat.level = stat.maxLevel;
  // Init makes the shield take up the changed level before the upgrade is tried. The 1000 coins
  // rule out a refusal for lack of money.
  shield->Init();
  SetCoins(1000);
  // The saved text is taken after the coins are set, so any later save that changes it would show
  // up in the comparison.
  const std::string saved = Pref::GameData();
  Outcome upgrade;
  shield->Upgrade(upgrade.Success(), upgrade.Failure());
  EXPECT_EQ(record->coin, 1000);
  EXPECT_EQ(Pref::GameData(), saved) << "nothing is saved";
  EXPECT_EQ(upgrade.succeeded + upgrade.failed, 0);
  EXPECT_EQ(stat.level, stat.maxLevel);
  EXPECT_THAT(posted, IsEmpty());
}

TEST_F(ShieldTest, RepairsAndUpgradesAreThereInTheNextRun) {
  SetCoins(1000);
  shield->TakeDamage(40);
  shield->Repair(nullptr, nullptr);
  shield->Upgrade(nullptr, nullptr);
  ASSERT_EQ(record->coin, 795);

  // The two purchases cost 80 + 125, leaving 795. Everything checked after this point has to come
  // from the saved data, and StartLevel must run first to set up a shield again.
  RestartApplication();
  StartLevel();
  EXPECT_EQ(record->coin, 795);
  EXPECT_EQ(stat.level, 4) << "the shield's record comes back from the saved text";
  EXPECT_FLOAT_EQ(shield->durability(), 200);
  EXPECT_EQ(shield->UpgradePrice(), 185);
  EXPECT_EQ(shield->RepairPrice(), 90);
}

// ---- prices ----

TEST_F(ShieldTest, TheShieldPriceTakesTheSkillBonusOffRoundedHalfToEven) {
  // The rounding applies to the amount taken off, not to the result: 125 - 12 is 113, while
  // rounding 112.5 itself would give 112. The product has to stay in float, since 0.1f × 125 in
  // double is slightly above 12.5 and would round to 13.
  struct Case {
    int price;
    float rate;
    int expected;
  };
  const Case cases[] = {
      {125, 0.1f, 113},  // 12.5 off gives 12
      {113, 0.1f, 102},  // 11.3 gives 11
      {5, 0.5f, 3},      // 2.5 gives 2
      {7, 0.5f, 3},      // 3.5 gives 4
      {9, 0.5f, 5},      // 4.5 gives 4
      {100, 0, 100},     // a skill without a bonus yet
      {100, 1.5f, 0},    // a bonus past the price makes it free, never a payout
  };
  for (const Case& c : cases) {
    GivePriceSkill(c.rate);
    EXPECT_EQ(Shield::GetShieldPrice(c.price, PassiveSkillType::REDUCE_UPGRADE_PRICE), c.expected)
        << c.price << " at " << c.rate;
    EXPECT_EQ(Shield::GetShieldPrice(c.price, PassiveSkillType::REDUCE_BUYING_PRICE), c.price)
        << "another skill type takes nothing off";
  }
}

TEST_F(ShieldTest, EverySkillUpgradeReducesTheUpgradePriceAgainUntilTheShieldUpgrades) {
  GivePriceSkill(0.1f);
  bus->PostEvent(GameplayAction::UPGRADE_SKILL);
  EXPECT_EQ(shield->UpgradePrice(), 113);
  // The second reduction works on the already reduced price: a tenth of 113 is 11.3, so 11 comes
  // off and 102 remains.
  bus->PostEvent(GameplayAction::UPGRADE_SKILL);
  EXPECT_EQ(shield->UpgradePrice(), 102);

  SetCoins(102);
  shield->Upgrade(nullptr, nullptr);
  EXPECT_EQ(record->coin, 0) << "the reduced price is what is charged";
  // 185 is the full price of the next level; with the skill still applied it would be 167, as 18.5
  // rounds to 18.
  EXPECT_EQ(shield->UpgradePrice(), 185) << "the upgrade drops the reduction";

  shield->gameObject().SetActive(false);
  bus->PostEvent(GameplayAction::UPGRADE_SKILL);
  EXPECT_EQ(shield->UpgradePrice(), 185) << "a disabled shield no longer listens";
}

// ---- a shield without its record ----

TEST_F(ShieldTest, WithoutAStatRecordTheShieldDoesNothing) {
  // This shield never receives a stat record, so every call below has to cope with its absence,
  // Init included.
  Shield* bare = Engine::SceneObject::Create("Bare")->AddComponent<Shield>();
  bare->Init();
  SetCoins(1000);
  Outcome outcome;
  bare->Repair(outcome.Success(), outcome.Failure());
  bare->Upgrade(outcome.Success(), outcome.Failure());
  EXPECT_EQ(outcome.succeeded + outcome.failed, 0);
  EXPECT_EQ(record->coin, 1000);
  // Without a maximum to divide by, the rate is defined as 0.
  EXPECT_FLOAT_EQ(bare->DurabilityRemainingRate(), 0);
}

}  // namespace
}  // namespace Tavrin::Plumeward
