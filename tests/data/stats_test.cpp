/*
 * Tests the stat records of guns, passive skills, the shield and enemies: how values grow by
 * level, how they are saved and read back, and how data files are checked. For guns, skills and
 * the shield, Upgrade changes the record and stores its JSON text in an entry of the
 * UserDataHandler, and Load lays that text over an asset again. The scene tests work on a
 * preference store that is replaced before and after a test, while the file tests write JSON into
 * a temporary directory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "data/assets/AssetFile.h"
#include "data/stats/EnemyStatTable.h"
#include "data/stats/GunShopSO.h"
#include "data/stats/ShieldStatSO.h"
#include "data/stats/SkillShopSO.h"
#include "data/stats/StatAssets.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

namespace fs = std::filesystem;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PlayerPrefs;
using Engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The level stays at 0, and the growth factors keep their defaults of 2 for fire rate, 6 for
// damage and 10 for crit. The expected numbers in the gun tests follow from these values, so a
// change here shifts them.
GunStatSO MakeGun() {
  GunStatSO gun;
  gun.id = "pistol";
  gun.thumb = "gun_icon";
  gun.numberOfBullets = 1;
  gun.poolKey = "board_gun";
  gun.damage = 10;
  gun.fireRate = 1;
  gun.critRate = 0.1f;
  gun.maxLevel = 3;
  gun.buyingPrice = 100;
  gun.upgradePrice = 200;
  gun.fireRateUp = 0.2f;
  gun.dmgUp = 6;
  gun.critRateUp = 0.2f;
  gun.buyingPriceUp = 20;
  gun.upgradePriceUp = 50;
  return gun;
}

ShieldStatSO MakeShield() {
  ShieldStatSO shield;
  shield.id = "shield";
  shield.durability = 500;
  shield.maxLevel = 4;
  shield.repairPrice = 40;
  shield.upgradePrice = 300;
  shield.durabilityUp = 100;
  shield.repairPriceUp = 10;
  shield.upgradePriceUp = 150;
  return shield;
}

// Starts at level 2 of 5, unlike the other records, which leaves three steps to the maximum.
PassiveSkillSO MakeSkill(PassiveSkillType type = PassiveSkillType::GUN_DAMAGE_UP, float bonusRate = 0.1f) {
  PassiveSkillSO skill;
  skill.id = "skill";
  skill.type = type;
  skill.bonusRate = bonusRate;
  skill.description = "Gun damage";
  skill.maxLevel = 5;
  skill.level = 2;
  skill.upgradePrice = 100;
  skill.bonusRateUp = 0.05f;
  skill.upgradePriceUp = 50;
  return skill;
}

// damageMissRange stays at its default of 0.5, so RealDamage is random until a test sets the range
// to 0. attackSpeed stays at 0.8, which is also the upper bound of the attack interval.
EnemyStatSO MakeEnemy() {
  EnemyStatSO enemy;
  enemy.id = "walker";
  enemy.hp = 30;
  enemy.damage = 8;
  enemy.moveSpeed = 1;
  enemy.minAttackSpeed = 0.3f;
  enemy.editorMaxLevel = 4;
  enemy.hpUpRate = 4;
  enemy.damageUp = 2;
  return enemy;
}

// A fresh memory store and, when asked, a player record with `entries` gun and
// skill entries, all with an empty stat text.
class StatsTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    PlayerPrefs::SetStore(nullptr);
  }
  void TearDown() override {
    EngineTest::TearDown();
    PlayerPrefs::SetStore(nullptr);
  }

  // The component belongs to its scene object, so the pointer is good until that object is
  // destroyed or the application restarted. Tests that skip this call run without a player record.
  UserDataHandler* CreateUser(int entries = 2) {
    auto* user = SceneObject::Create("UserData")->AddComponent<UserDataHandler>();
    user->gunStats.resize(entries);
    user->skillStats.resize(entries);
    return user;
  }
};

// --- guns ---

TEST_F(StatsTest, GunUpgradeGrowsEachValueByTheNewLevel) {
  // A step is the growth value x level / factor x 0.5. UpgradeCore raises the level first and then
  // applies the steps, so at level 1 crit gains 0.2 x 1 / 10 x 0.5 = 0.01 and the prices gain one
  // full step.
  GunStatSO gun = MakeGun();
  gun.level = 0;
  EXPECT_FLOAT_EQ(gun.DmgUpInfo(), 0.5f) << "6 x 1 / 6 x 0.5";
  EXPECT_FLOAT_EQ(gun.DmgUp(), 0.0f);
  gun.UpgradeCore();
  EXPECT_EQ(gun.level, 1);
  EXPECT_FLOAT_EQ(gun.damage, 10.5f);
  EXPECT_EQ(gun.buyingPrice, 120);
  EXPECT_EQ(gun.upgradePrice, 250);
  EXPECT_FLOAT_EQ(gun.critRate, 0.1f + 0.2f * 0.05f);
  EXPECT_FLOAT_EQ(gun.fireRate, 1.0f - 0.2f * 0.25f);

  gun.UpgradeCore();  // level 2: prices grow by two steps
  EXPECT_EQ(gun.buyingPrice, 160);
  EXPECT_EQ(gun.upgradePrice, 350);
}

TEST_F(StatsTest, GunArithmeticIsSinglePrecisionInTheGivenOrder) {
  // Worked out in doubles this gives 12.541666984558105.
  GunStatSO gun = MakeGun();
  // The step is 6.1 x 5 / 6 x 0.5 at the new level 5. The check has to be exact, since
  // EXPECT_FLOAT_EQ accepts neighbouring floats and would not notice a changed order of
  // operations.
  gun.maxLevel = 10;
  gun.level = 4;
  gun.dmgUp = 6.1f;
  gun.UpgradeCore();
  EXPECT_EQ(gun.damage, 12.541666030883789f);
}

TEST_F(StatsTest, FireRateStopsAtItsMinimum) {
  GunStatSO gun = MakeGun();
  // The step of 1 x 1 / 2 x 0.5 = 0.25 would take 0.06 below zero, so the result is raised to
  // minFireRate.
  gun.fireRate = 0.06f;
  gun.fireRateUp = 1;
  gun.UpgradeCore();
  EXPECT_EQ(gun.fireRate, gun.minFireRate);
  EXPECT_FLOAT_EQ(gun.minFireRate, 0.05f) << "a new asset's floor";
}

TEST_F(StatsTest, GunStepsAtTheCurrentLevelAndInfoAtTheNext) {
  GunStatSO gun = MakeGun();
  // At level 2 the current damage step is 6 x 2 / 6 x 0.5 = 1 and the announced one 6 x 3 / 6 x
  // 0.5 = 1.5. With a factor of 4, fire rate gets 2 / 4 x 0.5 = 0.25 and then 3 / 4 x 0.5 = 0.375
  // of its growth value.
  gun.level = 2;
  gun.fireRateUpFactor = 4;
  EXPECT_FLOAT_EQ(gun.DmgUp(), 1.0f);
  EXPECT_FLOAT_EQ(gun.DmgUpInfo(), 1.5f);
  EXPECT_FLOAT_EQ(gun.FireRateUp(), 0.2f * 0.25f);
  EXPECT_FLOAT_EQ(gun.FireRateUpInfo(), 0.2f * 0.375f);
  EXPECT_FLOAT_EQ(gun.CritUp(), 0.2f * 0.1f);
  EXPECT_FLOAT_EQ(gun.CritUpInfo(), 0.2f * 0.15f);

  // What the info announces is what the upgrade adds.
  const float damageBefore = gun.damage;
  const float announced = gun.DmgUpInfo();
  gun.UpgradeCore();
  EXPECT_FLOAT_EQ(gun.damage - damageBefore, announced);
  EXPECT_FLOAT_EQ(gun.DmgUp(), announced);
}

TEST_F(StatsTest, GunLevelIsHeldAtItsMaximum) {
  GunStatSO gun = MakeGun();
  // UpgradeCore does not refuse at the maximum, it clamps the level and still raises the price.
  // Stopping there is the work of Upgrade, which calls its failure callback instead.
  gun.level = gun.maxLevel;
  gun.UpgradeCore();
  EXPECT_EQ(gun.level, 3);
  EXPECT_EQ(gun.buyingPrice, 100 + 20 * 3) << "the step still applies, by the held level";
}

TEST_F(StatsTest, InscreaseBuyingPriceByLevel) {
  struct Case {
    int level;
    int price;
    int step;
    int expected;
  };
  // Three steps of 20 on kMax - 10 would pass the int range by 50, and signed overflow is
  // undefined in C++, so the sum has to be held at kMax.
  const int kMax = std::numeric_limits<int>::max();
  const std::vector<Case> cases = {
      {0, 100, 20, 120},  // level 0 counts as 1
      {1, 100, 20, 120},
      {3, 100, 20, 160},
      {3, kMax - 10, 20, kMax},  // held at the int range, never wrapping
  };
  for (const auto& c : cases) {
    GunStatSO gun = MakeGun();
    gun.level = c.level;
    gun.buyingPrice = c.price;
    gun.buyingPriceUp = c.step;
    gun.InscreaseBuyingPrice();
    EXPECT_EQ(gun.buyingPrice, c.expected) << "level " << c.level;
  }
}

TEST_F(StatsTest, UpgradeSavesAndCallsSuccess) {
  auto* user = CreateUser();
  GunStatSO gun = MakeGun();
  int success = 0;
  // The first argument is the index of the gun's entry in gunStats, so entry 0 must stay empty.
  // Saving comes after the step, as the stored text equals ToJson at the new level.
  gun.Upgrade(1, [&] { ++success; }, [] { FAIL() << "below the maximum"; });
  EXPECT_EQ(success, 1);
  EXPECT_EQ(gun.level, 1);
  EXPECT_EQ(user->gunStats[1].stat, gun.ToJson());
  EXPECT_TRUE(user->gunStats[0].stat.empty());
  const auto stored = Engine::Json::Parse(Pref::GameData(), nullptr);
  ASSERT_TRUE(stored) << "the player record is written";
  EXPECT_EQ((*stored)["gunStats"][1]["stat"], gun.ToJson());

  gun.Upgrade(1, nullptr, nullptr);  // callbacks are optional
  EXPECT_EQ(gun.level, 2);
}

TEST_F(StatsTest, UpgradeAtTheMaximumCallsOnlyFailedAndSavesNothing) {
  auto* user = CreateUser();
  GunStatSO gun = MakeGun();
  gun.level = gun.maxLevel;
  const std::string before = gun.ToJson();
  int failed = 0;
  gun.Upgrade(0, [] { FAIL() << "at the maximum"; }, [&] { ++failed; });
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(gun.ToJson(), before);
  EXPECT_TRUE(user->gunStats[0].stat.empty());
  EXPECT_TRUE(Pref::GameData().empty());
}

TEST_F(StatsTest, SaveWithoutAnEntryStillWritesThePlayerRecord) {
  auto* user = CreateUser(1);
  GunStatSO gun = MakeGun();
  // Index 5 is past the single entry. Save neither grows the list nor stops there: it skips the
  // entry and writes the record anyway.
  gun.Save(5);
  EXPECT_EQ(user->gunStats.size(), 1u);
  EXPECT_TRUE(user->gunStats[0].stat.empty());
  EXPECT_FALSE(Pref::GameData().empty());
}

TEST_F(StatsTest, UpgradeToMaxCallsBackPerStepAndSavesNothing) {
  auto* user = CreateUser();
  GunStatSO gun = MakeGun();
  GunStatSO stepped = gun;
  for (int i = 0; i < 3; ++i) stepped.UpgradeCore();
  int calls = 0;
  gun.UpgradeToMax([&] { ++calls; });
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(gun.ToJson(), stepped.ToJson());
  // UpgradeToMax leaves both the entry and the stored record alone, so a caller that wants the
  // result kept has to call Save.
  EXPECT_TRUE(user->gunStats[0].stat.empty());
  EXPECT_TRUE(Pref::GameData().empty());
}

// --- passive skills and the skill shop ---

TEST_F(StatsTest, SkillUpgradeAddsAFlatStepAndPricesByTheNewLevel) {
  PassiveSkillSO skill = MakeSkill();
  // The bonus grows by a flat 0.05 whatever the level, with no division by a factor as in the
  // guns.
  skill.UpgradeCore();
  EXPECT_EQ(skill.level, 3);
  EXPECT_EQ(skill.upgradePrice, 250) << "100 + 50 x 3";
  EXPECT_FLOAT_EQ(skill.bonusRate, 0.15f);

  skill.level = skill.maxLevel;
  skill.UpgradeCore();
  EXPECT_EQ(skill.level, 5) << "held at the maximum";
}

TEST_F(StatsTest, SkillUpgradeToMaxDoesNotCallBack) {
  PassiveSkillSO skill = MakeSkill();
  int calls = 0;
  // The callback is accepted but not run, in contrast to guns and the shield, so a caller cannot
  // count steps with it. From level 2 the prices grow at levels 3, 4 and 5.
  skill.UpgradeToMax([&] { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(skill.level, 5);
  EXPECT_EQ(skill.upgradePrice, 100 + 50 * 3 + 50 * 4 + 50 * 5);
  EXPECT_FLOAT_EQ(skill.bonusRate, 0.1f + 3 * 0.05f);
}

TEST_F(StatsTest, SkillUpgradeFlowSavesIntoItsEntry) {
  auto* user = CreateUser();
  PassiveSkillSO skill = MakeSkill();
  skill.Upgrade(1, nullptr, nullptr);
  EXPECT_EQ(user->skillStats[1].stat, skill.ToJson());
  EXPECT_TRUE(user->gunStats[1].stat.empty());
}

TEST_F(StatsTest, GetSkillBonusTakesTheFirstSkillOfTheType) {
  SkillShopSO shop;
  for (size_t i = 0; i < Engine::EnumCount<PassiveSkillType>(); ++i) {
    const auto type = Engine::EnumValueAt<PassiveSkillType>(i);
    // The rates differ by type, 0.1, 0.2 and so on, so a lookup that picked the wrong skill would
    // show in the product. The bonus is the rate times the passed value.
    shop.skillStats.push_back(MakeSkill(type, 0.1f * static_cast<float>(i + 1)));
  }
  for (size_t i = 0; i < Engine::EnumCount<PassiveSkillType>(); ++i) {
    const auto type = Engine::EnumValueAt<PassiveSkillType>(i);
    EXPECT_FLOAT_EQ(shop.GetSkillBonus(type, 200), 0.1f * static_cast<float>(i + 1) * 200)
        << Engine::EnumName(type);
  }

  // The type already stands first in the list with a rate of 0.1, so the result is 0.1 x 200 = 20.
  // The added entry would give 180, and the two summed 200.
  shop.skillStats.push_back(MakeSkill(PassiveSkillType::CRIT_DAMAGE_UP, 0.9f));
  EXPECT_FLOAT_EQ(shop.GetSkillBonus(PassiveSkillType::CRIT_DAMAGE_UP, 200), 20) << "the first one counts";

  shop.skillStats.erase(shop.skillStats.begin() + 2);  // REDUCE_BUYING_PRICE
  // A type without a skill yields 0, the same as an empty shop.
  EXPECT_EQ(shop.GetSkillBonus(PassiveSkillType::REDUCE_BUYING_PRICE, 200), 0);
  EXPECT_EQ(SkillShopSO{}.GetSkillBonus(PassiveSkillType::GUN_DAMAGE_UP, 200), 0);
}

TEST_F(StatsTest, GetSkillBonusReadsTheRecordsAsTheyStand) {
  SkillShopSO shop;
  shop.skillStats.push_back(MakeSkill(PassiveSkillType::GUN_DAMAGE_UP, 0.1f));
  shop.skillStats[0].UpgradeCore();
  EXPECT_FLOAT_EQ(shop.GetSkillBonus(PassiveSkillType::GUN_DAMAGE_UP, 100), 15);
}

// --- the shield ---

TEST_F(StatsTest, ShieldUpgradeAddsTheAnnouncedDurability) {
  auto* user = CreateUser();
  ShieldStatSO shield = MakeShield();
  // The durability step uses the next level and the price step the current one: 500 + 50 = 550,
  // and 300 + 150 x 1 = 450. The player record holds a single shield entry, so Upgrade takes no
  // index.
  shield.level = 1;
  EXPECT_FLOAT_EQ(shield.DurabilityUpInfo(), 50) << "100 x 2 / 2 x 0.5";
  EXPECT_FLOAT_EQ(shield.DurabilityUp(), 25);
  int success = 0;
  shield.Upgrade([&] { ++success; }, nullptr);
  EXPECT_EQ(success, 1);
  EXPECT_EQ(shield.level, 2);
  EXPECT_FLOAT_EQ(shield.durability, 550);
  EXPECT_EQ(shield.upgradePrice, 450) << "one step, by the level before the upgrade";
  EXPECT_EQ(user->shieldStat.stat, shield.ToJson());
  EXPECT_FALSE(user->shieldStat.isUnlocked);
}

TEST_F(StatsTest, ShieldUpgradePriceGrowsByTheLevelBeforeTheUpgrade) {
  ShieldStatSO shield = MakeShield();
  // The first upgrade adds 150 x 0 and leaves the price as it was, whereas a gun already prices
  // its first upgrade by level 1.
  shield.UpgradeCore();
  EXPECT_EQ(shield.upgradePrice, 300) << "the step times level 0";
  EXPECT_EQ(shield.level, 1);
}

TEST_F(StatsTest, ShieldRepairPriceGrowsByLevel) {
  ShieldStatSO shield = MakeShield();
  // Repair adds repairPriceUp x level: 40 + 10 x 0 = 40, then 40 + 10 x 3 = 70.
  shield.Repair();
  EXPECT_EQ(shield.repairPrice, 40);
  shield.level = 3;
  shield.Repair();
  EXPECT_EQ(shield.repairPrice, 70);
}

TEST_F(StatsTest, ShieldUpgradeToMaxCallsBackPerStep) {
  ShieldStatSO shield = MakeShield();
  int calls = 0;
  shield.UpgradeToMax([&] { ++calls; });
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(shield.level, 4);
  EXPECT_TRUE(shield.IsMaxLevel());
  // 100 x (1 + 2 + 3 + 4) / 2 x 0.5
  EXPECT_FLOAT_EQ(shield.durability, 750);
}

TEST_F(StatsTest, ShieldLevelIsNotClampedByTheStepItself) {
  ShieldStatSO shield = MakeShield();
  shield.level = shield.maxLevel;
  // Unlike guns and skills, the shield's UpgradeCore has no upper limit, so code that calls it
  // directly has to check IsMaxLevel first.
  shield.UpgradeCore();
  EXPECT_EQ(shield.level, 5);
}

// --- enemies ---

TEST_F(StatsTest, EnemyValuesGrowWithTheCurrentLevel) {
  auto* user = CreateUser();
  EnemyStatSO enemy = MakeEnemy();
  enemy.damageMissRange = 0;

  // Enemy growth is driven by the player's curLevelId, not by a level stored in the enemy, and at
  // 0 nothing is added.
  user->curLevelId = 0;
  EXPECT_EQ(enemy.RealHp(), 30);
  EXPECT_EQ(enemy.RealDamage(), 8);

  user->curLevelId = 2;
  EXPECT_FLOAT_EQ(enemy.RealHp(), 33) << "30 + 4 x 0.25 + 4 x 0.5";
  EXPECT_FLOAT_EQ(enemy.RealDamage(), 8 + 2 * 0.25f + 2 * 0.5f);

  // A high level, summed term by term in floats: in a closed form or in doubles
  // this gives 184.82142639160156, added onto hp in turn 184.82144165039062.
  user->curLevelId = 50;
  // The growth terms 1.7 x i / 7 x 0.5 are summed on their own for i up to 50, about 154.82, and
  // hp is added once at the end. Rewriting that loop changes the last digits and fails this exact
  // check.
  enemy.hpUpRate = 1.7f;
  enemy.hpUpFactor = 7;
  EXPECT_EQ(enemy.RealHp(), 184.8214111328125f);
}

TEST_F(StatsTest, EnemyWithoutAPlayerRecordUsesLevelZero) {
  EnemyStatSO enemy = MakeEnemy();
  // No UserDataHandler exists in this scene, so the level must fall back to 0 instead of being
  // read from a component that is not there.
  EXPECT_EQ(enemy.RealHp(), 30);
}

TEST_F(StatsTest, EnemyDamageTakesAFreshMissEachRead) {
  CreateUser()->curLevelId = 0;
  EnemyStatSO enemy = MakeEnemy();
  // A range of 0.5 takes off up to half of the damage, so 8 reads as 4 to 8. Twenty equal draws
  // are practically impossible, which is why comparing the smallest and the largest is enough.
  enemy.damageMissRange = 0.5f;
  std::vector<float> reads;
  for (int i = 0; i < 20; ++i) {
    reads.push_back(enemy.RealDamage());
    EXPECT_GE(reads.back(), 4.0f);
    EXPECT_LE(reads.back(), 8.0f);
  }
  std::sort(reads.begin(), reads.end());
  EXPECT_LT(reads.front(), reads.back()) << "the miss is drawn anew";
}

TEST_F(StatsTest, EnemyAttackIntervalStaysWithinItsBounds) {
  auto* user = CreateUser();
  user->curLevelId = 10;
  struct Case {
    float step;
    float expected;
  };
  // 0.8 + step x (0 + 1 + ... + 10) / 25 x 0.5 = 0.8 + step x 1.1
  const std::vector<Case> cases = {{0.5f, 0.8f}, {-10, 0.3f}, {-0.1f, 0.8f + -0.1f * 1.1f}};
  // A step of 0.5 gives 1.35 and is cut to the starting 0.8, -10 gives -10.2 and is raised to
  // minAttackSpeed, and -0.1 gives 0.69, which lies inside the bounds.
  for (const auto& c : cases) {
    EnemyStatSO enemy = MakeEnemy();
    enemy.attackSpeedUp = c.step;
    EXPECT_NEAR(enemy.RealAttackSpeed(), c.expected, 1e-6) << "step " << c.step;
  }
}

TEST_F(StatsTest, EnemyPreviewStepsFromTheStartingValues) {
  EnemyStatSO enemy = MakeEnemy();
  enemy.attackSpeedUp = -10;
  EXPECT_EQ(enemy.RealHpEditor(), 30) << "editor level 0 adds nothing";

  // An enemy's Upgrade works on a preview without a player record: it raises editorLevel and
  // writes the grown values into hp, damage and attackSpeed themselves, until LoadOrigianlStats
  // puts the starting ones back.
  enemy.Upgrade(nullptr, nullptr);
  enemy.Upgrade(nullptr, nullptr);
  enemy.Upgrade(nullptr, nullptr);
  EXPECT_EQ(enemy.editorLevel, 3);
  EXPECT_FLOAT_EQ(enemy.hp, 30 + 4 * 0.25f + 4 * 0.5f) << "i = 0 .. 2, from the starting hp";
  EXPECT_FLOAT_EQ(enemy.damage, 8 + 2 * 0.25f + 2 * 0.5f);
  // 0.8 - 10 x (0 + 1 + 2) / 25 x 0.5 = 0.2 lies below minAttackSpeed, so 0.3 is kept.
  // RealAttackSpeedEditor then starts from that 0.3 and returns -0.3.
  EXPECT_EQ(enemy.attackSpeed, 0.3f) << "raised to the minimum";
  EXPECT_FLOAT_EQ(enemy.RealAttackSpeedEditor(), 0.3f + -10 * 3 / 25.0f * 0.5f) << "no bounds in the preview";

  enemy.LoadOrigianlStats();
  EXPECT_EQ(enemy.hp, 30);
  EXPECT_EQ(enemy.attackSpeed, 0.8f);
}

TEST_F(StatsTest, EnemyPreviewToMaxCallsBackPerLevel) {
  EnemyStatSO enemy = MakeEnemy();
  int calls = 0;
  enemy.UpgradeToMax([&] { ++calls; });
  EXPECT_EQ(calls, 4);
  EXPECT_TRUE(enemy.IsMaxLevel());
  // The sum runs over i = 0 .. 3 and i = 0 adds nothing: 30 + 1 + 2 + 3 = 36.
  EXPECT_FLOAT_EQ(enemy.hp, 30 + 4 * (0.25f + 0.5f + 0.75f));
}

// --- saving into and loading from the player record ---

TEST_F(StatsTest, SavedTextsComeBackOverChangedAssetsInALaterRun) {
  CreateUser();
  GunStatSO gun = MakeGun();
  gun.Upgrade(1, nullptr, nullptr);
  PassiveSkillSO skill = MakeSkill();
  skill.Upgrade(0, nullptr, nullptr);
  ShieldStatSO shield = MakeShield();
  shield.Upgrade(nullptr, nullptr);
  Pref::SetIsFirstTime(false);

  // A later run whose assets were edited: the saved values win, the icon does not.
  RestartApplication();
  // LoadLocal has to come before the Load calls below, which take their texts from this
  // component's entries.
  CreateUser()->LoadLocal();

  GunStatSO laterGun = MakeGun();
  laterGun.dmgUp = 99;
  laterGun.thumb = "new_gun_icon";
  laterGun.Load(1);
  EXPECT_EQ(laterGun.level, 1);
  EXPECT_EQ(laterGun.dmgUp, 6);
  EXPECT_EQ(laterGun.thumb, "new_gun_icon");
  // The icon comes from the asset and not from the saved text, so it is set equal before the full
  // texts are compared.
  laterGun.thumb = gun.thumb;
  EXPECT_EQ(laterGun.ToJson(), gun.ToJson());

  PassiveSkillSO laterSkill = MakeSkill();
  laterSkill.maxLevel = 9;
  laterSkill.Load(0);
  EXPECT_EQ(laterSkill.ToJson(), skill.ToJson());

  ShieldStatSO laterShield = MakeShield();
  laterShield.durabilityUpFactor = 8;
  laterShield.Load();
  EXPECT_EQ(laterShield.ToJson(), shield.ToJson());
}

TEST_F(StatsTest, SavedTextListsEveryFieldInOrder) {
  GunStatSO gun = MakeGun();
  // Texts in this form are kept in the player record, so a renamed key or a changed enum value no
  // longer matches what is already saved. The skill's type is stored as a number, here 4.
  EXPECT_EQ(gun.ToJson(),
            R"({"id":"pistol","thumb":"gun_icon","numberOfBullets":1,"poolKey":"board_gun","damage":10.0,)"
            R"("damageMissRange":0.0,"fireRate":1.0,"minFireRate":0.05,"critRate":0.1,"maxLevel":3,"level":0,)"
            R"("buyingPrice":100,"upgradePrice":200,"fireRateUp":0.2,"dmgUp":6.0,"critRateUp":0.2,)"
            R"("buyingPriceUp":20,"upgradePriceUp":50,"fireRateUpFactor":2.0,"damageUpFactor":6.0,)"
            R"("critRateUpFactor":10.0})");
  EXPECT_EQ(MakeSkill().ToJson(),
            R"({"id":"skill","thumb":"","type":4,"bonusRate":0.1,"description":"Gun damage","maxLevel":5,)"
            R"("level":2,"upgradePrice":100,"bonusRateUp":0.05,"upgradePriceUp":50})");
}

TEST_F(StatsTest, LoadWithoutASavedTextChangesNothing) {
  const std::string asset = MakeGun().ToJson();
  GunStatSO gun = MakeGun();
  gun.Load(0);  // no player record
  EXPECT_EQ(gun.ToJson(), asset);

  // The remaining calls cover an existing but empty entry, an index past the end and a negative
  // one. The index has to be checked before it reaches the vector.
  CreateUser(1);
  gun.Load(0);  // an empty text
  gun.Load(1);  // no entry
  gun.Load(-1);
  EXPECT_EQ(gun.ToJson(), asset);

  ShieldStatSO shield = MakeShield();
  shield.Load();
  EXPECT_EQ(shield.ToJson(), MakeShield().ToJson());
}

TEST_F(StatsTest, APartialSavedTextOverwritesOnlyItsKeys) {
  auto* user = CreateUser();
  // Keys absent from the text keep the asset's values, so a text saved before a field existed can
  // still be loaded.
  user->gunStats[0].stat = R"({"level":2,"damage":42})";
  GunStatSO gun = MakeGun();
  gun.Load(0);
  EXPECT_EQ(gun.level, 2);
  EXPECT_EQ(gun.damage, 42);
  EXPECT_EQ(gun.buyingPrice, 100);
}

TEST_F(StatsTest, ASavedTextKeepsTheKeysThisBuildDoesNotKnowThroughAnUpgrade) {
  auto* user = CreateUser();
  // GunStatSO has no field for `prestige`. The gun must carry the key from Load to the save in
  // Upgrade, or saving would erase data written by a build that knows it.
  user->gunStats[0].stat = R"({"level":1,"prestige":{"stars":3}})";
  GunStatSO gun = MakeGun();
  gun.Load(0);
  gun.Upgrade(0, nullptr, nullptr);
  const auto saved = Engine::Json::Parse(user->gunStats[0].stat, nullptr);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->value("level", 0), 2);
  EXPECT_EQ(saved->value("prestige", Engine::Json::Value()), Engine::Json::Value({{"stars", 3}}));
}

TEST_F(StatsTest, ARefusedSavedTextKeepsTheValuesAndIsReportedOnce) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // The cases are broken JSON, a wrong type, a level over the maxLevel given in the same text, and
  // a factor of 0, which the growth formulas divide by. A refusal is total: in the third case
  // neither level nor maxLevel may be taken over.
  const std::vector<Case> cases = {
      {"{\"level\":", "gunStats[0].stat: invalid JSON"},
      {R"({"damage":"ten"})", "gunStats[0].stat.damage: expected a number, found string"},
      {R"({"level":2,"maxLevel":1})",
       "GameData: gunStats[0].stat.level: expected a value from 0 to 1, found 2"},
      {R"({"damageUpFactor":0})",
       "GameData: gunStats[0].stat.damageUpFactor: expected a value other than 0, found 0"},
  };
  for (const auto& c : cases) {
    // A fresh store lets the backup number start at 1 again for this case.
    PlayerPrefs::SetStore(nullptr);
    auto* user = CreateUser();
    user->gunStats[0].stat = c.text;
    LogCapture log(LogLevel::Error);
    GunStatSO gun = MakeGun();
    gun.Load(0);
    EXPECT_EQ(gun.ToJson(), MakeGun().ToJson()) << c.text;
    ASSERT_EQ(log.Lines().size(), 1u) << c.text;
    const std::string& line = log.Lines()[0].text;
    EXPECT_THAT(line, HasSubstr("[Stat] cannot load the saved stat of \"pistol\": ")) << c.text;
    EXPECT_THAT(line, HasSubstr(c.reason));
    EXPECT_THAT(line, HasSubstr("the player record is kept under \"GameData.backup.1\""));
    EXPECT_THAT(PlayerPrefs::GetString("GameData.backup.1"), HasSubstr("gunStats")) << c.text;

    gun.Load(0);
    EXPECT_EQ(log.Lines().size(), 1u) << "the same text is not reported again";
    // The old UserDataHandler must be gone before the next case creates its own, so a step follows
    // to complete the removal.
    Engine::Destroy(&user->gameObject());
    Step();
  }
}

TEST_F(StatsTest, ARefusedSavedTextIsBackedUpOnceHoweverManyStartsRefuseIt) {
  // One start creates a user and a gun, loads the refused text and removes the user again. The
  // changing coin shows that a backup is matched by the refused text and not by the whole record,
  // which would add a copy at every start.
  const auto start = [this](int coin, const char* stat) {
    auto* user = CreateUser();
    user->coin = coin;  // the record differs at every start
    user->gunStats[0].stat = stat;
    LogCapture log(LogLevel::Error);
    GunStatSO gun = MakeGun();
    gun.Load(0);
    Engine::Destroy(&user->gameObject());
    Step();
    return log.Texts();
  };
  for (int run = 1; run <= 3; ++run)
    EXPECT_THAT(start(run, R"({"damage":"ten"})"),
                ElementsAre(HasSubstr("the player record is kept under \"GameData.backup.1\"")))
        << "start " << run;
  EXPECT_FALSE(PlayerPrefs::HasKey(Pref::BackupKey(2)));
  EXPECT_THAT(start(4, R"({"damage":"eleven"})"),
              ElementsAre(HasSubstr("the player record is kept under \"GameData.backup.2\"")))
      << "another refused text is another fault";
}

TEST_F(StatsTest, CritChanceGrownPastOneStillLoads) {
  auto* user = CreateUser();
  // A data file with a critRate over 1 is refused, but upgrades can take a saved one past that, so
  // the check on saved texts has to be looser here.
  user->gunStats[0].stat = R"({"critRate":1.25})";
  GunStatSO gun = MakeGun();
  gun.Load(0);
  EXPECT_EQ(gun.critRate, 1.25f);
}

// --- data files ---

TEST(StatAssetsTest, PlaceholderContentLoads) {
  // This reads the project's own data directory, so adding or removing a gun or an enemy there
  // means changing the counts below.
  const fs::path dir = AssetDataDirectory();
  std::string error;
  const auto guns = LoadGunShop(dir, error);
  ASSERT_TRUE(guns) << error;
  EXPECT_EQ(guns->gunStats.size(), 12u);
  const auto enemies = LoadEnemyStats(dir, error);
  ASSERT_TRUE(enemies) << error;
  EXPECT_EQ(enemies->enemyStats.size(), 5u);
  ASSERT_TRUE(LoadShieldStat(dir, error)) << error;
  const auto skills = LoadSkillShop(dir, error);
  ASSERT_TRUE(skills) << error;
  std::vector<PassiveSkillType> types;
  for (const auto& skill : skills->skillStats) types.push_back(skill.type);
  // GetSkillBonus returns 0 for a type without a skill and reports nothing, so a type left out of
  // the file would go unnoticed without this check.
  for (size_t i = 0; i < Engine::EnumCount<PassiveSkillType>(); ++i)
    EXPECT_THAT(types, ::testing::Contains(Engine::EnumValueAt<PassiveSkillType>(i)));
}

TEST(StatAssetsTest, EnemyFoundById) {
  EnemyStatTable table;
  table.enemyStats = {MakeEnemy(), MakeEnemy()};
  table.enemyStats[1].id = "brute";
  ASSERT_NE(table.Find("brute"), nullptr);
  // Find returns a pointer into enemyStats, which dangles once that vector reallocates.
  EXPECT_EQ(table.Find("brute"), &table.enemyStats[1]);
  EXPECT_EQ(table.Find("ghost"), nullptr);
}

TEST(StatAssetsTest, DefaultsOfANewAssetFillWhatAFileLeavesOut) {
  GunShopSO shop;
  std::string error;
  // Parsing alone accepts a gun without prices and fills in defaults. LoadGunShop is stricter and
  // refuses a file that leaves out a field without a default, such as upgradePrice.
  ASSERT_TRUE(Engine::Json::FromJsonText(R"({"gunStats":[{"id":"a"}]})", shop, &error)) << error;
  const GunStatSO& gun = shop.gunStats[0];
  EXPECT_EQ(gun.minFireRate, 0.05f);
  EXPECT_EQ(gun.fireRateUpFactor, 2);
  EXPECT_EQ(gun.damageUpFactor, 6);
  EXPECT_EQ(gun.critRateUpFactor, 10);
  const EnemyStatSO enemy;
  EXPECT_EQ(enemy.damageMissRange, 0.5f);
  EXPECT_EQ(enemy.attackSpeed, 0.8f);
  EXPECT_EQ(enemy.coinBonusMultier, 1);
  EXPECT_EQ(enemy.hpUpFactor, 2);
  EXPECT_EQ(enemy.damageUpFactor, 2);
  EXPECT_EQ(enemy.attackSpeedUpFactor, 25);
  EXPECT_EQ(ShieldStatSO{}.durabilityUpFactor, 2);
}

class StatFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps tests that run at the same time out of each other's files.
    dir = fs::temp_directory_path() /
          ("plumeward-stats-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  void Write(const std::string& file, const Engine::Json::Value& value) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before a loader opens it.
    std::ofstream(dir / file) << Engine::Json::Dump(value);
  }
  // Picks the loader by file name and expects it to refuse the file. A name that matches no loader
  // leaves the error empty, so the caller's comparison of the text fails.
  std::string Error(const std::string& file) {
    std::string error;
    bool loaded = false;
    if (file == kGunShopFile) loaded = LoadGunShop(dir, error).has_value();
    if (file == kEnemyStatsFile) loaded = LoadEnemyStats(dir, error).has_value();
    if (file == kShieldStatFile) loaded = LoadShieldStat(dir, error).has_value();
    if (file == kSkillShopFile) loaded = LoadSkillShop(dir, error).has_value();
    EXPECT_FALSE(loaded) << file;
    return error;
  }

  fs::path dir;
};

using Engine::Json::Value;

Value ValidGun(const std::string& id) {
  GunStatSO gun = MakeGun();
  gun.id = id;
  return Engine::Json::ToJson(gun);
}
Value ValidEnemy(const std::string& id) {
  EnemyStatSO enemy = MakeEnemy();
  enemy.id = id;
  return Engine::Json::ToJson(enemy);
}

TEST_F(StatFileTest, BadFilesNameFileFieldAndExpectation) {
  struct Case {
    std::string file;
    Value content;
    std::string finding;  // one whole line of the error
  };
  auto gun = [](const char* key, Value v) {
    Value g = ValidGun("a");
    g[key] = std::move(v);
    return Value{{"gunStats", Value::array({g})}};
  };
  // Erasing a key is a case of its own, since no value is left to be out of range.
  auto gunWithout = [](const char* key) {
    Value g = ValidGun("a");
    g.erase(key);
    return Value{{"gunStats", Value::array({g})}};
  };
  auto enemy = [](const char* key, Value v) {
    Value e = ValidEnemy("a");
    e[key] = std::move(v);
    return Value{{"enemyStats", Value::array({e})}};
  };
  auto shield = [](const char* key, Value v) {
    Value s = Engine::Json::ToJson(MakeShield());
    s[key] = std::move(v);
    return s;
  };
  auto skill = [](const char* key, Value v) {
    Value s = Engine::Json::ToJson(MakeSkill());
    s[key] = std::move(v);
    return Value{{"skillStats", Value::array({s})}};
  };
  // Several bounds come from the same record: a level of 4 exceeds maxLevel 3, minAttackSpeed may
  // go up to the enemy's attackSpeed of 0.8, and minFireRate up to the gun's fireRate of 1.
  // Changing the Make functions therefore changes these messages.
  const std::vector<Case> cases = {
      {kGunShopFile, gun("buyingPrice", -5),
       "guns.json: gunStats[0].buyingPrice: expected a value of 0 or more, found -5"},
      {kGunShopFile, gun("upgradePriceUp", -1),
       "guns.json: gunStats[0].upgradePriceUp: expected a value of 0 or more, found -1"},
      {kGunShopFile, gun("level", 4), "guns.json: gunStats[0].level: expected a value from 0 to 3, found 4"},
      {kGunShopFile, gun("damageUpFactor", 0),
       "guns.json: gunStats[0].damageUpFactor: expected a value other than 0, found 0"},
      {kGunShopFile, gun("critRate", 1.5),
       "guns.json: gunStats[0].critRate: expected a value from 0 to 1, found 1.5"},
      {kGunShopFile, gun("damageMissRange", 1.1),
       "guns.json: gunStats[0].damageMissRange: expected a value from 0 to 1, found 1.1"},
      {kGunShopFile, gun("poolKey", ""), "guns.json: gunStats[0].poolKey: expected a non-empty text, found \"\""},
      {kGunShopFile, gun("damage", "ten"), "guns.json: gunStats[0].damage: expected a number, found string"},
      {kGunShopFile, gun("level", 1.5), "guns.json: gunStats[0].level: expected an integer, found number 1.5"},
      {kGunShopFile, Value{{"gunStats", Value::array()}},
       "guns.json: gunStats: expected at least one gun, found none"},
      {kGunShopFile, Value{{"gunStats", Value::array({ValidGun("a"), ValidGun("a")})}},
       "guns.json: gunStats[1].id: expected a name no other gun has, found \"a\" again"},
      {kEnemyStatsFile, enemy("minAttackSpeed", 0.9),
       "enemies.json: enemyStats[0].minAttackSpeed: expected a value from 0 to 0.8, found 0.9"},
      {kEnemyStatsFile, enemy("damageMissRange", 2),
       "enemies.json: enemyStats[0].damageMissRange: expected a value from 0 to 1, found 2"},
      {kEnemyStatsFile, enemy("hp", 0), "enemies.json: enemyStats[0].hp: expected a value above 0, found 0"},
      {kEnemyStatsFile, enemy("editorLevel", 5),
       "enemies.json: enemyStats[0].editorLevel: expected a value from 0 to 4, found 5"},
      {kEnemyStatsFile, enemy("attackSpeedUpFactor", 0),
       "enemies.json: enemyStats[0].attackSpeedUpFactor: expected a value from 1 to 1000, found 0"},
      {kEnemyStatsFile, Value::object(), "enemies.json: enemyStats: expected at least one enemy, found none"},
      {kEnemyStatsFile, Value{{"enemyStats", Value::array({ValidEnemy("a"), ValidEnemy("a")})}},
       "enemies.json: enemyStats[1].id: expected a name no other enemy has, found \"a\" again"},
      {kShieldStatFile, shield("durability", 0), "shield.json: durability: expected a value above 0, found 0"},
      {kShieldStatFile, shield("repairPriceUp", -10),
       "shield.json: repairPriceUp: expected a value of 0 or more, found -10"},
      {kShieldStatFile, shield("level", -1), "shield.json: level: expected a value from 0 to 4, found -1"},
      {kShieldStatFile, Value::array(), "shield.json: document: expected an object, found array"},
      {kSkillShopFile, skill("type", 7), "skills.json: skillStats[0].type: expected a value from 0 to 4, found 7"},
      {kSkillShopFile, skill("description", ""),
       "skills.json: skillStats[0].description: expected a non-empty text, found \"\""},
      {kSkillShopFile, skill("id", ""), "skills.json: skillStats[0].id: expected a non-empty text, found \"\""},
      // Values the types allow that no authored game wants.
      {kGunShopFile, gun("minFireRate", 9),
       "guns.json: gunStats[0].minFireRate: expected at most fireRate (1), found 9"},
      {kGunShopFile, gun("fireRateUpFactor", 1e-6),
       "guns.json: gunStats[0].fireRateUpFactor: expected a value from 1 to 1000, found 1e-06"},
      {kGunShopFile, gun("critRateUp", 3), "guns.json: gunStats[0].critRateUp: expected a value from 0 to 1, found 3"},
      {kGunShopFile, gunWithout("upgradePrice"),
       "guns.json: gunStats[0].upgradePrice: expected a value (the field has no default), found none"},
      {kEnemyStatsFile, enemy("hpUpFactor", -2),
       "enemies.json: enemyStats[0].hpUpFactor: expected a value from 1 to 1000, found -2"},
      {kShieldStatFile, shield("durabilityUpFactor", 0.001),
       "shield.json: durabilityUpFactor: expected a value from 1 to 1000, found 0.001"},
      {kSkillShopFile, Value{{"skillStats", Value::array()}},
       "skills.json: skillStats: expected at least one skill, found none"},
      {kSkillShopFile, skill("bonusRate", 2147483648.0),
       "skills.json: skillStats[0].bonusRate: expected a value from 0 to 1, found 2147483648"},
      {kSkillShopFile, [] {
         Value s = Engine::Json::ToJson(MakeSkill(PassiveSkillType::REDUCE_BUYING_PRICE));
         // From level 2 to 5 three steps are left, and 0.1 + 3 x 0.5 = 1.6 would take off more
         // than the whole price.
         s["bonusRateUp"] = 0.5;
         return Value{{"skillStats", Value::array({s})}};
       }(),
       "skills.json: skillStats[0].bonusRateUp: expected a reduction of at most the whole price at maxLevel "
       "(bonusRate + (maxLevel - level) x bonusRateUp at most 1), found 1.6"},
  };
  for (const auto& c : cases) {
    Write(c.file, c.content);
    const std::string error = Error(c.file);
    // The added line breaks make the finding match up to the end of a line, so a longer message
    // with the same beginning does not pass. Other findings may stand beside it.
    EXPECT_THAT(error + "\n", HasSubstr(c.finding + "\n")) << Engine::Json::Dump(c.content);
  }
}

TEST_F(StatFileTest, EveryFindingIsReportedOnItsOwnLine) {
  // The first gun is valid and must add no line. The exact comparison also fixes the order of the
  // two findings and that the last one ends without a line break.
  Value g = ValidGun("");
  g["buyingPrice"] = -1;
  Write(kGunShopFile, Value{{"gunStats", Value::array({ValidGun("a"), g})}});
  EXPECT_EQ(Error(kGunShopFile),
            "guns.json: gunStats[1].id: expected a non-empty text, found \"\"\n"
            "guns.json: gunStats[1].buyingPrice: expected a value of 0 or more, found -1");
}

TEST_F(StatFileTest, MissingAndUnreadableFilesAreReported) {
  // Nothing has been written to the directory yet, so the shield file does not exist. The skill
  // file below exists but its JSON is cut off, which has to give a different message.
  EXPECT_THAT(Error(kShieldStatFile), HasSubstr("shield.json: cannot read"));
  std::ofstream(dir / kSkillShopFile) << "{\"skillStats\": [";
  EXPECT_THAT(Error(kSkillShopFile), HasSubstr("skills.json: document: invalid JSON"));
}

}  // namespace
}  // namespace Tavrin::Plumeward
