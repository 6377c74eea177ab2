/*
 * Checks how enemies are drawn by weight, how long a spawner waits, how many enemies a wave counts
 * and which spawner fields validation reads. Draws are tested twice: with a given number, so each
 * expected key can be worked out by hand, and through the seeded global random state. Tests that
 * draw at random set the seed first, because that state is shared across the process. The
 * validation cases go from JSON text through a parsed spawner to the report text, which must match
 * exactly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/assets/AssetCheck.h"
#include "engine/json/Json.h"
#include "engine/random/Random.h"
#include "waves/Onrush_EnemySet.h"
#include "waves/Onrush_Spawner.h"
#include "waves/Onrush_Wave.h"

namespace Tavrin::Onrush {
namespace {

// The total is passed in, not summed from the entries, so a case can make the two disagree, such
// as a total of 6 over weights that sum to 3.
Onrush_EnemySet Set(std::vector<Onrush_EnemyWeighted> enemies, int totalWeight) {
  Onrush_EnemySet set;
  set.enemies = std::move(enemies);
  set.totalWeight = totalWeight;
  return set;
}

TEST(EnemySetDraw, WalksTheEntriesFromTheLightest) {
  struct Case {
    const char* name;
    Onrush_EnemySet set;
    std::vector<std::string> byDraw;  // the key of draw r = 0, 1, ...
  };
  // A draw takes the first entry, lightest first, whose running weight sum exceeds r. With weights
  // 1 and 3 the sums are 1 and 4, so r=0 gives light and r=1 to 3 give heavy. A zero weight adds
  // nothing to the sum, and a draw past the sum falls to the last sorted entry.
  const Case cases[] = {
      {"WeightsOneAndThree", Set({{"light", 1}, {"heavy", 3}}, 4), {"light", "heavy", "heavy", "heavy"}},
      {"ListedHeaviestFirst", Set({{"heavy", 3}, {"light", 1}}, 4), {"light", "heavy", "heavy", "heavy"}},
      {"ZeroWeightNeverMatches", Set({{"never", 0}, {"a", 1}, {"b", 2}}, 3), {"a", "b", "b"}},
      {"AllWeightsZeroGiveTheLastSorted", Set({{"first", 0}, {"last", 0}}, 0), {"last"}},
      {"OneEntryWhateverItsWeight", Set({{"only", 0}}, 5), {"only", "only", "only"}},
      {"TotalAboveTheSumFallsToTheHeaviest", Set({{"heavy", 2}, {"light", 1}}, 6),
       {"light", "heavy", "heavy", "heavy", "heavy", "heavy"}},
  };
  for (const auto& c : cases)
    for (size_t r = 0; r < c.byDraw.size(); ++r)
      EXPECT_EQ(c.set.EnemyForDraw(static_cast<int>(r)), c.byDraw[r]) << c.name << " r=" << r;
}

TEST(EnemySetDraw, EmptySetGivesNoKey) { EXPECT_EQ(Set({}, 0).GetEnemy(), ""); }

TEST(EnemySetDraw, SeededDrawsFollowTheWeights) {
  Engine::Random::InitState(77);
  const auto set = Set({{"rare", 1}, {"never", 0}, {"common", 3}}, 4);
  std::map<std::string, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[set.GetEnemy()];
  // count() looks the key up without inserting it, as counts["never"] would.
  EXPECT_EQ(counts.count("never"), 0u);
  // A weight of 1 in 4 over 4000 draws expects 1000. The standard deviation is about 27, so 120
  // leaves ample room.
  EXPECT_NEAR(counts["rare"], 1000, 120);
  EXPECT_EQ(counts["rare"] + counts["common"], 4000);

  Engine::Random::InitState(77);
  std::vector<std::string> first, second;
  for (int i = 0; i < 50; ++i) first.push_back(set.GetEnemy());
  Engine::Random::InitState(77);
  for (int i = 0; i < 50; ++i) second.push_back(set.GetEnemy());
  EXPECT_EQ(first, second) << "the same seed draws the same enemies";
}

TEST(EnemySetDraw, UpdateTotalWeightSumsAndHoldsAtTheIntRange) {
  auto set = Set({{"a", 2}, {"b", 5}}, 0);
  set.UpdateTotalWeight();
  EXPECT_EQ(set.totalWeight, 7);
  // The true sum is one above INT_MAX, so the total must stop there and not wrap.
  set.enemies = {{"a", INT_MAX}, {"b", 1}};
  set.UpdateTotalWeight();
  EXPECT_EQ(set.totalWeight, INT_MAX);
}

TEST(SpawnerWait, FixedOrFreshlyDrawnWithinTheRange) {
  Engine::Random::InitState(5);
  Onrush_Spawner spawner;
  spawner.timeSpawn = 1.25f;
  spawner.timeRange = {2, 3};
  EXPECT_EQ(spawner.GetTimeSpawn(), 1.25f);

  spawner.randomTime = true;
  std::set<float> seen;
  for (int i = 0; i < 100; ++i) {
    const float wait = spawner.GetTimeSpawn();
    EXPECT_GE(wait, 2.0f);
    EXPECT_LE(wait, 3.0f);
    seen.insert(wait);
  }
  EXPECT_GT(seen.size(), 50u) << "each call draws anew";

  // With equal ends the draw must return that exact value, with no rounding drift.
  spawner.timeRange = {0.7f, 0.7f};
  EXPECT_EQ(spawner.GetTimeSpawn(), 0.7f);
}

TEST(WaveCount, OnePerSingleAndTheCountOfEachBundle) {
  Onrush_Wave wave;
  const auto spawner = [](Onrush_SpawnerType type, int totalEnemy) {
    Onrush_Spawner s;
    s.type = type;
    s.totalEnemy = totalEnemy;
    return s;
  };
  // Expected sum: 1 + 3 + 0 + 0 + 1 = 5. A SINGLE counts one whatever its totalEnemy, and a DELAY
  // adds none.
  wave.spawners = {spawner(Onrush_SpawnerType::SINGLE, 9), spawner(Onrush_SpawnerType::BUNDLE, 3),
                   spawner(Onrush_SpawnerType::DELAY, 4), spawner(Onrush_SpawnerType::BUNDLE, 0),
                   spawner(Onrush_SpawnerType::SINGLE, 0)};
  EXPECT_EQ(wave.CountEnemies(), 5);
}

TEST(SpawnerCheck, ChecksOnlyWhatItsTypeReads) {
  const std::vector<std::string> enemies = {"walker"};
  struct Case {
    const char* json;
    std::string finding;  // "" when the spawner is good
  };
  // The passing cases put bad values in fields their type or flags leave unread, such as a key
  // absent from the enemy list.
  const Case cases[] = {
      {R"({"type":"DELAY","enemyPoolKey":"dragon","timeSpawn":1})", ""},
      {R"({"type":"SINGLE","enemyPoolKey":"walker","timeSpawn":-1,"timeRange":[3,1]})", ""},
      {R"({"type":"SINGLE","randomEnemy":true,"enemyPoolKey":"dragon",)"
       R"("enemySet":{"enemies":[{"enemyPoolKey":"walker","weight":2}],"totalWeight":2}})",
       ""},
      {R"({"type":"BUNDLE","enemyPoolKey":"walker","totalEnemy":-2})",
       "w.json: s.totalEnemy: expected a value above 0, found -2"},
      {R"({"type":"BUNDLE","enemyPoolKey":"walker","totalEnemy":1,"timeSpawn":-0.5})",
       "w.json: s.timeSpawn: expected a value of 0 or more, found -0.5"},
      {R"({"type":"DELAY","randomTime":true,"timeRange":[-1,1]})",
       "w.json: s.timeRange[0]: expected a value of 0 or more, found -1"},
      {R"({"type":"SINGLE","randomEnemy":true})", "w.json: s.enemySet.enemies: expected at least one enemy, found none"},
      {R"({"type":"SINGLE","randomEnemy":true,"enemySet":{"enemies":[{"enemyPoolKey":"walker","weight":0}]}})",
       "w.json: s.enemySet.totalWeight: expected a value above 0, found 0"},
  };
  for (const auto& c : cases) {
    Onrush_Spawner spawner;
    std::string error;
    ASSERT_TRUE(Engine::Json::FromJsonText(c.json, spawner, &error)) << error;
    // A new check per case keeps findings from carrying over; its two arguments form the prefix of
    // each expected finding.
    Plumeward::AssetCheck check("w.json", "s");
    spawner.Validate(check, enemies);
    EXPECT_EQ(check.Report(), c.finding) << c.json;
  }
}

}  // namespace
}  // namespace Tavrin::Onrush
