// The authored content against the reasoning of its design note (assets/data/README.md):
// each gun a step up, waves that always hold an enemy, a first wave the opening units
// can clear, no level asking much more than the one after it, levels that pay for
// at least one warrior, and chests that stay a bonus on the kills' coins. The models are simple on purpose; their assumptions sit
// beside the numbers they feed, and the balance run (make balance) shows the play.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/LevelManagerSO.h"
#include "data/assets/AssetFile.h"
#include "data/stats/StatAssets.h"
#include "flow/GameConfigSO.h"
#include "pooling/PoolersSO.h"
#include "progression/BundleRewardSO.h"
#include "progression/CollectableTableSO.h"

namespace Tavrin::Plumeward {
namespace {

using Onrush::Onrush_Spawner;
using Onrush::Onrush_SpawnerType;

// Where the scene puts the shield's face on the enemies' path (they walk towards -x).
constexpr float kShieldX = -3.0f;
// The board's opening units (four of one gun) and the gun they carry at a level index.
constexpr int kOpeningUnits = 4;
int OpeningGunId(int levelIndex, int gunCount) { return std::min(levelIndex / 2, gunCount / 2); }
// The drop objects that pay coins.
constexpr const char* kCoinDrop = "coin_drop";
constexpr const char* kChestDrop = "chest_drop";

// A burst waits 0.08..0.2 s before each bullet and 0.08..0.12 s after the last; the
// next burst starts a fire interval (±0.05 s) after this one, or when it ends if later.
float MeanBurstSeconds(int bullets) { return bullets * 0.14f + 0.10f; }
float SlowestBurstSeconds(int bullets) { return bullets * 0.20f + 0.12f; }

// Damage per second in play, on average: every roll's mean miss, crits at double
// damage. A unit has one shooting point, so a shot is one bullet.
float ExpectedDps(const GunStatSO& gun) {
  const float perBullet = gun.damage * (1 - gun.damageMissRange / 2) * (1 + std::min(gun.critRate, 1.0f));
  return gun.numberOfBullets * perBullet / std::max(gun.fireRate, MeanBurstSeconds(gun.numberOfBullets));
}

// The least a gun can do: every hit at its worst miss, no crit, the slowest bursts.
float WorstDps(const GunStatSO& gun) {
  const float period = std::max(gun.fireRate + 0.05f, SlowestBurstSeconds(gun.numberOfBullets));
  return gun.numberOfBullets * gun.damage * (1 - gun.damageMissRange) / period;
}

int EnemiesOf(const Onrush_Spawner& spawner) {
  if (spawner.type == Onrush_SpawnerType::SINGLE) return 1;
  if (spawner.type == Onrush_SpawnerType::BUNDLE) return spawner.totalEnemy;
  return 0;
}

// Loaded with the game's own loaders, so the checks see exactly what the game would.
class ContentBalance : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto dir = AssetDataDirectory();
    std::string error;
    auto loadedGuns = LoadGunShop(dir, error);
    ASSERT_TRUE(loadedGuns) << error;
    guns = std::move(loadedGuns->gunStats);
    auto loadedEnemies = LoadEnemyStats(dir, error);
    ASSERT_TRUE(loadedEnemies) << error;
    enemies = std::move(loadedEnemies->enemyStats);
    std::vector<std::string> enemyIds;
    for (const auto& enemy : enemies) enemyIds.push_back(enemy.id);
    LevelManagerSO levelAsset;
    ASSERT_TRUE(LoadAssetFile(dir / LevelManagerSO::kFileName, levelAsset, error, enemyIds)) << error;
    levels = std::move(levelAsset.waveControllers);
    ASSERT_TRUE(LoadAssetFile(dir / GameConfigSO::kFileName, config, error)) << error;
    Cistern::PoolersSO pools;
    ASSERT_TRUE(LoadAssetFile(dir / Cistern::PoolersSO::kFileName, pools, error)) << error;
    ASSERT_TRUE(LoadAssetFile(dir / CollectableTableSO::kFileName, drops, error, pools.PoolKeys())) << error;
    ASSERT_TRUE(LoadAssetFile(dir / BundleRewardSO::kFileName, chest, error)) << error;
  }

  // The enemy kinds a spawner spawns, each with its chance; none for a wait. The
  // loader has checked that every name is a known enemy.
  std::vector<std::pair<const EnemyStatSO*, float>> Kinds(const Onrush_Spawner& spawner) const {
    if (EnemiesOf(spawner) == 0) return {};
    const auto find = [&](const std::string& id) {
      return &*std::find_if(enemies.begin(), enemies.end(), [&](const auto& e) { return e.id == id; });
    };
    if (!spawner.randomEnemy) return {{find(spawner.enemyPoolKey), 1.0f}};
    std::vector<std::pair<const EnemyStatSO*, float>> kinds;
    for (const auto& entry : spawner.enemySet.enemies)
      kinds.emplace_back(find(entry.enemyPoolKey), static_cast<float>(entry.weight) / spawner.enemySet.totalWeight);
    return kinds;
  }

  // The damage per second a level asks for: in each wave, for each enemy in spawn
  // order, the hit points of it and of every enemy spawned before it over the time
  // from the wave's start until it would reach the shield; the most of these over
  // the level's waves. Waits are their means, each kind walks at its own speed from
  // the spawn line, and hit points are those of the level.
  float DpsNeeded(size_t levelIndex) const {
    const auto& level = levels.at(levelIndex);
    const float walk = level.spawnPosition.x - kShieldX;
    float most = 0;
    for (const auto& wave : level.waves) {
      float clock = 0, hitPoints = 0;
      for (const auto& spawner : wave.spawners) {
        const float wait = spawner.randomTime ? (spawner.timeRange.first + spawner.timeRange.second) / 2 : spawner.timeSpawn;
        for (int n = 0; n < EnemiesOf(spawner); ++n) {
          float speed = 0;
          for (const auto& [kind, chance] : Kinds(spawner)) {
            EnemyStatSO grown = *kind;
            grown.editorLevel = static_cast<int>(levelIndex) + 1;  // the editor's level is 1-based
            hitPoints += chance * grown.RealHpEditor();
            speed += chance * kind->moveSpeed;
          }
          most = std::max(most, hitPoints / (clock + walk / speed));
          if (spawner.type == Onrush_SpawnerType::BUNDLE) clock += wait;
        }
        if (spawner.type == Onrush_SpawnerType::DELAY) clock += wait;
      }
    }
    return most;
  }

  // The mean amount of the coin drop, drawn from [min, max); 0 without one.
  float MeanCoinDrop() const {
    for (const auto& drop : drops.collectables)
      if (drop.poolKey == kCoinDrop) {
        const int lo = drop.stat.minBonus, hi = drop.stat.maxBonus;
        return hi > lo ? (lo + hi - 1) / 2.0f : static_cast<float>(lo);
      }
    return 0;
  }

  // The chance that a kill of `enemy` drops `drop`, by its drop table.
  float DropChance(const EnemyStatSO& enemy, const char* drop) const {
    const auto& tables = drops.dropTables;
    const auto table = std::find_if(tables.begin(), tables.end(), [&](const auto& t) { return t.id == enemy.id; });
    if (table == tables.end()) return 0;
    float total = 0, rate = 0;
    for (const auto& row : table->table.collectableItems) {
      total += row.spawnRate;
      if (row.poolKey == drop) rate += row.spawnRate;
    }
    return rate / total;
  }

  // Coins a kill of `enemy` pays on average at level index 0: its drop table's chance
  // of the coin drop times that drop's mean amount times the enemy's multiplier.
  // Chests and skill charges are left out.
  float MeanCoinsPerKill(const EnemyStatSO& enemy) const {
    return DropChance(enemy, kCoinDrop) * MeanCoinDrop() * enemy.coinBonusMultier;
  }

  // Coins the chests of a kill of `enemy` hold on average at level index 0 (their
  // coins are a draw from [min, max) times the kill's multiplier), before their price.
  float MeanChestCoinsPerKill(const EnemyStatSO& enemy) const {
    const int lo = chest.minCoinBonus, hi = chest.maxCoinBonus;
    const float mean = hi > lo ? (lo + hi - 1) / 2.0f : static_cast<float>(lo);
    return DropChance(enemy, kChestDrop) * mean * enemy.coinBonusMultier;
  }

  // The mean coins of every kill of a level at level index 0, by `perKill`.
  template <class PerKill>
  float LevelKillsPay(size_t level, PerKill perKill) const {
    float coins = 0;
    for (const auto& wave : levels.at(level).waves)
      for (const auto& spawner : wave.spawners)
        for (const auto& [kind, chance] : Kinds(spawner)) coins += EnemiesOf(spawner) * chance * perKill(*kind);
    return coins;
  }

  std::vector<GunStatSO> guns;
  std::vector<EnemyStatSO> enemies;
  std::vector<Onrush::Onrush_WaveControllerTemplate> levels;
  GameConfigSO config;
  CollectableTableSO drops;
  BundleRewardSO chest;
};

TEST_F(ContentBalance, EveryGunIsAStepUpInDamageAndPrice) {
  ASSERT_GE(guns.size(), 12u);
  for (size_t id = 1; id < guns.size(); ++id) {
    const auto &lower = guns[id - 1], &gun = guns[id];
    EXPECT_GT(ExpectedDps(gun), ExpectedDps(lower)) << gun.id << " after " << lower.id;
    EXPECT_GT(gun.buyingPrice, lower.buyingPrice) << gun.id;
    EXPECT_GT(gun.upgradePrice, lower.upgradePrice) << gun.id;
  }
  for (const auto& authored : guns) {
    // A fire-rate upgrade that only shortens the interval below the burst itself
    // would be bought for nothing.
    GunStatSO gun = authored;
    gun.UpgradeToMax(nullptr);
    EXPECT_GE(gun.fireRate, MeanBurstSeconds(gun.numberOfBullets)) << gun.id << " at its maximum level";
  }
}

TEST_F(ContentBalance, EveryWaveHasAnEnemyAndEveryKindIsMet) {
  ASSERT_GE(levels.size(), 30u);
  std::set<std::string> met;
  for (size_t level = 0; level < levels.size(); ++level)
    for (size_t wave = 0; wave < levels[level].waves.size(); ++wave) {
      int spawned = 0;
      for (const auto& spawner : levels[level].waves[wave].spawners) {
        spawned += EnemiesOf(spawner);
        for (const auto& [kind, chance] : Kinds(spawner))
          if (chance > 0) met.insert(kind->id);
      }
      EXPECT_GE(spawned, 1) << "level " << level + 1 << " wave " << wave + 1;
    }
  for (const auto& enemy : enemies) EXPECT_TRUE(met.count(enemy.id)) << enemy.id << " never comes";
}

TEST_F(ContentBalance, OpeningUnitsClearTheFirstWaveBeforeItReachesTheShield) {
  // Model: all four opening units stand on battle slots and hit from the start; the
  // whole wave walks at once from the nearest spawn point at its fastest kind's speed
  // (+0.1, the walk's jitter); bullets arrive at once. The units must have 1.5 times
  // the wave's hit points in them by the time it arrives.
  constexpr float kMargin = 1.5f;
  const auto& level = levels.at(0);
  const GunStatSO& gun = guns.at(OpeningGunId(0, guns.size()));
  float hitPoints = 0, fastest = 0;
  for (const auto& spawner : level.waves.at(0).spawners)
    for (const auto& [kind, chance] : Kinds(spawner)) {
      if (chance <= 0) continue;
      hitPoints += EnemiesOf(spawner) * chance * kind->hp;  // the level index 0 adds no growth
      fastest = std::max(fastest, kind->moveSpeed + 0.1f);
    }
  ASSERT_GT(fastest, 0);
  const float walk = level.spawnPosition.x - level.randomSpawnPos.x - kShieldX;
  const float damage = kOpeningUnits * WorstDps(gun) * walk / fastest;
  EXPECT_GE(damage, kMargin * hitPoints) << "opening " << gun.id << " units deal " << damage << " in " << walk / fastest
                                         << " s against " << hitPoints << " hit points";
}

TEST_F(ContentBalance, NoLevelAsksMuchMoreThanTheOneAfterIt) {
  // A player only grows stronger from level to level, so a level that asks much
  // more than the next is a wall the next one does not explain. A little more is
  // the rhythm of a campaign; the balance run shows how that plays.
  constexpr float kMostAboveTheNext = 1.15f;
  for (size_t level = 0; level + 1 < levels.size(); ++level) {
    const float need = DpsNeeded(level), next = DpsNeeded(level + 1);
    EXPECT_LE(need, kMostAboveTheNext * next) << "level " << level + 1 << " asks for " << need << " DPS, level "
                                              << level + 2 << " for " << next;
  }
}

TEST_F(ContentBalance, EveryLevelPaysForAWarriorOfItsOpeningGun) {
  EXPECT_GE(config.startingCoin, guns.at(0).buyingPrice) << "a new player buys a first warrior";
  EXPECT_GT(MeanCoinDrop(), 0) << "a kill pays coins through " << kCoinDrop;
  // An enemy drops from the table named after it.
  for (const auto& enemy : enemies)
    EXPECT_TRUE(std::any_of(drops.dropTables.begin(), drops.dropTables.end(),
                            [&](const auto& table) { return table.id == enemy.id; }))
        << "no drop table for " << enemy.id;
  for (size_t level = 0; level < levels.size(); ++level) {
    // Kill coins and the level bonus both grow with the level number (index + 1);
    // the bonus is counted at its lowest draw.
    const float coins =
        (config.minLevelBonus + LevelKillsPay(level, [this](const auto& enemy) { return MeanCoinsPerKill(enemy); })) *
        (level + 1);
    const GunStatSO& gun = guns.at(OpeningGunId(level, guns.size()));
    EXPECT_GE(coins, gun.buyingPrice) << "level " << level + 1 << " pays " << coins << " against a " << gun.id;
  }
}

TEST_F(ContentBalance, ChestsAreABonusOnTheKillsNotTheMainIncome) {
  // Chest coins grow with the kill's multiplier as the kill's own coins do, so
  // heavy enemies that drop chests often can make them a level's main income;
  // then the late levels' coins run away (they did: on the last levels the
  // chests held more than the kills paid).
  constexpr float kMostOfTheKills = 2.0f / 3;
  for (size_t level = 0; level < levels.size(); ++level) {
    const float kills = LevelKillsPay(level, [this](const auto& enemy) { return MeanCoinsPerKill(enemy); });
    const float chests = LevelKillsPay(level, [this](const auto& enemy) { return MeanChestCoinsPerKill(enemy); });
    EXPECT_LE(chests, kMostOfTheKills * kills) << "level " << level + 1 << ": chests hold " << chests
                                               << " coins for every " << kills << " the kills pay (times the level)";
  }
}

}  // namespace
}  // namespace Tavrin::Plumeward
