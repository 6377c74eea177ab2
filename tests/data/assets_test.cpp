/*
 * Loads the JSON assets of the game, checks what they hold, and then breaks them one value at a
 * time to pin down the exact error reports. LoadNamed is the hub: it picks the asset type by file
 * name and supplies the enemy ids or pool keys the file may refer to. The table of bad files
 * copies a good file with one change into a temporary directory and sends it through the same
 * function. The last tests leave the files aside and cover quest texts, quest progress and the
 * level bonus, where the player record is the shared state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ads/AdConfig.h"
#include "audio/AudioSO.h"
#include "data/LevelManagerSO.h"
#include "data/QuestGroupSO.h"
#include "data/UserDataHandler.h"
#include "data/assets/AssetFile.h"
#include "data/stats/StatAssets.h"
#include "dialogs/DialogTypesSO.h"
#include "engine/core/SceneObject.h"
#include "flow/GameConfigSO.h"
#include "pooling/PoolersSO.h"
#include "progression/BoosterTableSO.h"
#include "progression/BundleRewardSO.h"
#include "progression/CollectableTableSO.h"
#include "progression/SkillCollectedTableSO.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

namespace fs = std::filesystem;
using Engine::Json::Value;

// The enemies a level may name: the ids of the stat records in enemies.json.
std::vector<std::string> PlaceholderEnemyIds() {
  std::string error;
  const auto enemies = LoadEnemyStats(AssetDataDirectory(), error);
  // Not fatal, because an ASSERT cannot be used in a function that returns a value. After a
  // failure the list comes back empty, and level files that name enemies then fail as well.
  EXPECT_TRUE(enemies) << error;
  std::vector<std::string> ids;
  if (enemies)
    for (const auto& enemy : enemies->enemyStats) ids.push_back(enemy.id);
  return ids;
}

std::vector<std::string> PlaceholderPoolKeys() {
  Cistern::PoolersSO pools;
  std::string error;
  // On failure the test is marked as failed and the function carries on with whatever keys the
  // object holds.
  EXPECT_TRUE(LoadAssetFile(AssetDataDirectory() / Cistern::PoolersSO::kFileName, pools, error)) << error;
  return pools.PoolKeys();
}

// Loads `file` from `dir` as the asset it holds, with the names it may refer to.
bool LoadNamed(const fs::path& dir, std::string_view file, std::string& error) {
  const fs::path path = dir / file;
  // The known names are read from the real data directory, not from dir. A changed levels.json is
  // therefore judged against good enemy ids, and its report shows that one change alone.
  const auto poolKeys = PlaceholderPoolKeys();
  // Takes the asset by value, so each call fills an object that is thrown away; the caller gets
  // just the verdict and the error text. The extra arguments are the lists of names the file may
  // refer to, and can be left out.
  const auto load = [&](auto asset, const auto&... known) { return LoadAssetFile(path, asset, error, known...); };
  if (file == GameConfigSO::kFileName) return load(GameConfigSO());
  // Levels name enemies by id, so they are checked against the enemy records. The skill and drop
  // tables further down name pools and get the pool keys instead.
  if (file == LevelManagerSO::kFileName) return load(LevelManagerSO(), PlaceholderEnemyIds());
  if (file == QuestGroupSO::kFileName) return load(QuestGroupSO());
  if (file == BoosterTableSO::kFileName) return load(BoosterTableSO());
  if (file == SkillCollectedTableSO::kFileName) return load(SkillCollectedTableSO(), poolKeys);
  if (file == BundleRewardSO::kFileName) return load(BundleRewardSO());
  if (file == CollectableTableSO::kFileName) return load(CollectableTableSO(), poolKeys);
  if (file == AudioSO::kFileName) return load(AudioSO());
  if (file == Panekit::DialogTypesSO::kFileName) return load(Panekit::DialogTypesSO());
  if (file == Cistern::PoolersSO::kFileName) return load(Cistern::PoolersSO());
  if (file == AdmobConfig::kFileName) return load(AdmobConfig());
  // The bad-file tests expect false, so a file name without a branch here has to record a failure
  // of its own and not merely return false.
  ADD_FAILURE() << "no loader for " << file;
  return false;
}

TEST(PlaceholderAssets, EveryFileLoads) {
  // The names have to match the branches of LoadNamed: one that is missing there ends in its "no
  // loader" failure.
  for (std::string_view file :
       {GameConfigSO::kFileName, LevelManagerSO::kFileName, QuestGroupSO::kFileName, BoosterTableSO::kFileName,
        SkillCollectedTableSO::kFileName, BundleRewardSO::kFileName, CollectableTableSO::kFileName,
        AudioSO::kFileName, Panekit::DialogTypesSO::kFileName, Cistern::PoolersSO::kFileName,
        AdmobConfig::kFileName}) {
    std::string error;
    // Not fatal, so one broken file does not hide the reports of those after it.
    EXPECT_TRUE(LoadNamed(AssetDataDirectory(), file, error)) << file << ": " << error;
  }
}

TEST(PlaceholderAssets, HoldWhatTheGameLooksUp) {
  const auto dir = AssetDataDirectory();
  std::string error;

  LevelManagerSO levels;
  // Fatal, because the lines below index into the loaded levels.
  ASSERT_TRUE(LoadAssetFile(dir / LevelManagerSO::kFileName, levels, error, PlaceholderEnemyIds())) << error;
  EXPECT_EQ(levels.waveControllers.size(), 30u);
  // The first spawner of the second wave of the second level. Several bad-file cases change this
  // same spawner, so moving it in levels.json breaks them too.
  const auto& randomSpawner = levels.waveControllers[1].waves[1].spawners[0];
  EXPECT_EQ(randomSpawner.type, Onrush::Onrush_SpawnerType::BUNDLE);
  // An exact comparison of floats, which works because both sides are the nearest float to the
  // same decimal.
  EXPECT_EQ(randomSpawner.timeRange, std::make_pair(0.8f, 1.6f));

  QuestGroupSO quests;
  ASSERT_TRUE(LoadAssetFile(dir / QuestGroupSO::kFileName, quests, error)) << error;
  std::set<QuestType> questTypes;
  for (const auto& quest : quests.quests) questTypes.insert(quest.type);
  // The set keeps distinct types, so it reaches the size of the enum just when each type has a
  // quest.
  EXPECT_EQ(questTypes.size(), Engine::EnumCount<QuestType>()) << "one quest per type";

  SkillCollectedTableSO skills;
  ASSERT_TRUE(LoadAssetFile(dir / SkillCollectedTableSO::kFileName, skills, error, PlaceholderPoolKeys())) << error;
  // Walks the enum and not the file, so a skill type added without a record fails here by name.
  for (const auto& [type, name] : Engine::EnumEntries<SkillCollectedType>()) {
    const SkillCollectedSO* stat = skills.GetSkillStat(type);
    ASSERT_NE(stat, nullptr) << name;
    // Checks both directions at once: a type that fires bullets must have the rain record, and one
    // that does not must have a plain record.
    EXPECT_EQ(dynamic_cast<const RainOfBulletSO*>(stat) != nullptr, SkillCollectedTableSO::FiresBullets(type))
        << name;
  }

  Panekit::DialogTypesSO dialogs;
  ASSERT_TRUE(LoadAssetFile(dir / Panekit::DialogTypesSO::kFileName, dialogs, error)) << error;
  EXPECT_EQ(dialogs.GetTemplate(Panekit::DialogType::Pause), "PauseDialog");
  EXPECT_EQ(dialogs.GetTemplate(Panekit::DialogType::ClaimLevelBonus), "ClaimLevelBonusDialog");
  // A value without a template gives an empty name and not an error.
  EXPECT_EQ(dialogs.GetTemplate(static_cast<Panekit::DialogType>(40)), "");

  AdmobConfig ads;
  ASSERT_TRUE(LoadAssetFile(dir / AdmobConfig::kFileName, ads, error)) << error;
  EXPECT_EQ(ads.bannerPosition, AdPosition::Bottom);
}

TEST(PlaceholderAssets, PoolsHoldTheEnemiesAndBoardItems) {
  // Enemies and board items are taken from the pools under these names.
  const auto poolKeys = PlaceholderPoolKeys();
  const auto pooled = [&](const std::string& key) {
    return std::find(poolKeys.begin(), poolKeys.end(), key) != poolKeys.end();
  };
  // An enemy's id doubles as its pool key, while a gun carries its key in a separate field,
  // poolKey.
  for (const auto& id : PlaceholderEnemyIds()) EXPECT_TRUE(pooled(id)) << "enemy " << id;
  std::string error;
  const auto guns = LoadGunShop(AssetDataDirectory(), error);
  ASSERT_TRUE(guns) << error;
  for (const auto& gun : guns->gunStats) EXPECT_TRUE(pooled(gun.poolKey)) << "gun " << gun.id;
}

// ---- Bad files: one value of a good placeholder file changed ----

struct BadFile {
  // Becomes part of both the temporary directory's name and the test's name, so it must be unique
  // and made of letters and digits.
  const char* name;
  const char* file;
  // Counts array places from 0, as the report does: "/boosters/0/price" here is boosters[0].price
  // there.
  const char* pointer;  // JSON pointer of the changed value
  // Not read when leftOut is set; those cases pass {}.
  Value value;
  // Compared in full. A change that breaks two rules therefore needs both reports here, in order
  // and parted by a line break.
  std::string error;    // the whole report
  // Tells a missing key from a wrong value: it shows that the field has no silent default, so a
  // booster without a price is refused and not given away free.
  bool leftOut = false;  // the key is taken out instead of changed
};

class BadAssetFiles : public ::testing::TestWithParam<BadFile> {
 protected:
  void SetUp() override {
    // The case name keeps the directories of the cases apart, since many of them write a file of
    // the same name.
    dir = fs::temp_directory_path() /
          ("plumeward-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           GetParam().name);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Returns void because the ASSERT macros need it. The change is made on the parsed JSON and not
  // on the text, so the layout of the good file does not matter.
  void WriteChanged(const BadFile& c) {
    std::string text, error;
    ASSERT_TRUE(ReadAssetText(AssetDataDirectory() / c.file, text, error)) << error;
    auto json = Engine::Json::Parse(text, &error);
    ASSERT_TRUE(json) << error;
    const Value::json_pointer pointer(c.pointer);
    // A key is removed through its parent: for "/boosters/2/price" the parent is the third booster
    // and the last part is the key price.
    if (c.leftOut)
      (*json)[pointer.parent_pointer()].erase(pointer.back());
    else
      (*json)[pointer] = c.value;
    // Goes back to disk so that the loader reads it like a real file. The temporary stream closes
    // at the end of the statement, before the test loads from dir.
    std::ofstream(dir / c.file) << Engine::Json::Dump(*json);
  }

  fs::path dir;
};

TEST_P(BadAssetFiles, StopWithFileFieldAndExpectation) {
  const auto& c = GetParam();
  WriteChanged(c);
  std::string error;
  // Loads from the temporary directory, which holds just the one changed file.
  EXPECT_FALSE(LoadNamed(dir, c.file, error));
  // Exact equality also proves that nothing more is reported. Setting one enemy weight to -1
  // changes the sum of the weights too, yet just the negative weight may be named.
  EXPECT_EQ(error, c.error);
}

// Some changes have knock-on reports. In BoosterTypeTwice the second booster takes the first one's
// type, so the type is reported as repeated and DOUBLE_GUN_FIRE_RATE as absent. PlainSkillAsRain
// gives three lines: the type is taken, it fires no bullets, and RainOfFireball is left without a
// record. Limits quoted in a report, such as the sum 4 or the maximum 200, come from the data
// files, so a new balance there means new texts here. The function at the end names each test
// after its case.
INSTANTIATE_TEST_SUITE_P(
    Assets, BadAssetFiles,
    ::testing::Values(
        BadFile{"NegativePrice", "boosters.json", "/boosters/0/price", -5,
                "boosters.json: boosters[0].price: expected a value of 0 or more, found -5"},
        BadFile{"UnknownEnemyKey", "levels.json", "/waveControllers/0/waves/0/spawners/0/enemyPoolKey", "dragon",
                "levels.json: waveControllers[0].waves[0].spawners[0].enemyPoolKey: expected the name of a known "
                "enemy, found \"dragon\""},
        BadFile{"UnknownEnemyKeyInSet", "levels.json",
                "/waveControllers/1/waves/1/spawners/0/enemySet/enemies/1/enemyPoolKey", "dragon",
                "levels.json: waveControllers[1].waves[1].spawners[0].enemySet.enemies[1].enemyPoolKey: expected "
                "the name of a known enemy, found \"dragon\""},
        BadFile{"NegativeEnemyWeight", "levels.json", "/waveControllers/1/waves/1/spawners/0/enemySet/enemies/0/weight",
                -1,
                "levels.json: waveControllers[1].waves[1].spawners[0].enemySet.enemies[0].weight: expected a value "
                "of 0 or more, found -1"},
        BadFile{"TotalWeightOffTheSum", "levels.json", "/waveControllers/1/waves/1/spawners/0/enemySet/totalWeight", 5,
                "levels.json: waveControllers[1].waves[1].spawners[0].enemySet.totalWeight: expected the sum of the "
                "weights (4), found 5"},
        BadFile{"NegativeDropWeight", "drops.json", "/dropTables/0/collectableItems/1/spawnRate", -0.5,
                "drops.json: dropTables[0].collectableItems[1].spawnRate: expected a value of 0 or more, found -0.5"},
        BadFile{"MissRangeAboveOne", "collected_skills.json", "/rainOfBullets/0/damageMissRange", 1.5,
                "collected_skills.json: rainOfBullets[0].damageMissRange: expected a value from 0 to 1, found 1.5"},
        BadFile{"LevelBonusMinAboveMax", "config.json", "/minLevelBonus", 300,
                "config.json: minLevelBonus: expected at most maxLevelBonus (200), found 300"},
        BadFile{"ChestCoinsMinAboveMax", "chest.json", "/minCoinBonus", 400,
                "chest.json: minCoinBonus: expected at most maxCoinBonus (300), found 400"},
        BadFile{"DropBonusMinAboveMax", "drops.json", "/collectables/0/minBonus", 20,
                "drops.json: collectables[0].minBonus: expected at most maxBonus (15), found 20"},
        BadFile{"TimeRangeReversed", "levels.json", "/waveControllers/0/waves/1/spawners/0/timeRange",
                Value::array({2, 1}),
                "levels.json: waveControllers[0].waves[1].spawners[0].timeRange[0]: expected at most timeRange[1] "
                "(1), found 2"},
        BadFile{"TimeRangeOfThree", "levels.json", "/waveControllers/0/waves/1/spawners/0/timeRange",
                Value::array({1, 2, 3}),
                "levels.json: waveControllers[0].waves[1].spawners[0].timeRange: expected an array of 2 values, found "
                "an array of 3"},
        BadFile{"TextForInteger", "config.json", "/startingCoin", "lots",
                "config.json: startingCoin: expected an integer, found string"},
        BadFile{"UnknownEnumName", "quests.json", "/quests/0/type", "KillBoss",
                "quests.json: quests[0].type: expected one of LevelUnlock, WarriorUnlock, EnemyKill, UseSkill, "
                "UseBooster, WavePassed, UpgradeShield, OpenChest, found \"KillBoss\""},
        BadFile{"UnknownEnumValue", "levels.json", "/waveControllers/0/waves/0/spawners/0/type", 7,
                "levels.json: waveControllers[0].waves[0].spawners[0].type: expected one of SINGLE, BUNDLE, DELAY, "
                "found 7"},
        BadFile{"WaveWithoutEnemies", "levels.json", "/waveControllers/0/waves/1/spawners/0/type", "DELAY",
                "levels.json: waveControllers[0].waves[1].spawners: expected spawners that spawn at least one enemy, "
                "found none that do"},
        BadFile{"NoLevels", "levels.json", "/waveControllers", Value::array(),
                "levels.json: waveControllers: expected at least one level, found none"},
        BadFile{"UnknownDropObject", "drops.json", "/dropTables/0/collectableItems/0/poolKey", "gem_drop",
                "drops.json: dropTables[0].collectableItems[0].poolKey: expected the name of a known collectable, "
                "found \"gem_drop\""},
        BadFile{"UnknownBulletPool", "collected_skills.json", "/rainOfBullets/1/bulletPoolKey", "laser",
                "collected_skills.json: rainOfBullets[1].bulletPoolKey: expected the name of a known pool, found "
                "\"laser\""},
        BadFile{"SharedBoosterAction", "boosters.json", "/boosters/1/actionName", "booster_double_gun_damage",
                "boosters.json: boosters[1].actionName: expected a name no other booster has, found "
                "\"booster_double_gun_damage\" again"},
        BadFile{"BoosterTypeTwice", "boosters.json", "/boosters/1/type", "DOUBLE_GUN_DAMAGE",
                "boosters.json: boosters[1].type: expected a name no other booster has, found \"DOUBLE_GUN_DAMAGE\" "
                "again\nboosters.json: boosters: expected a booster of type DOUBLE_GUN_FIRE_RATE, found none"},
        BadFile{"PlainSkillAsRain", "collected_skills.json", "/rainOfBullets/0/type", "FreezeAllEnemy",
                "collected_skills.json: rainOfBullets[0].type: expected a name no other skill has, found "
                "\"FreezeAllEnemy\" again\ncollected_skills.json: rainOfBullets[0].type: expected a skill that fires "
                "bullets (RainOfFireball, RainOfMissile), found FreezeAllEnemy\ncollected_skills.json: rainOfBullets: "
                "expected a skill of type RainOfFireball, found none"},
        BadFile{"DialogListShifted", "dialogs.json", "/dialogs/1", "ShopDialog",
                "dialogs.json: dialogs[1]: expected \"\" (no dialog type has the value 1), found \"ShopDialog\""},
        BadFile{"DialogWithoutTemplate", "dialogs.json", "/dialogs/5", "",
                "dialogs.json: dialogs[5]: expected the template of the Pause dialog, found \"\""},
        BadFile{"PoolKeyTwice", "pools.json", "/objectPoolers/0/pools/1/id", "walker",
                "pools.json: objectPoolers[0].pools[1].id: expected a name no other pool has, found \"walker\" again"},
        BadFile{"NegativeStartingQuantity", "pools.json", "/objectPoolers/0/pools/2/startingQuantity", -1,
                "pools.json: objectPoolers[0].pools[2].startingQuantity: expected a value of 0 or more, found -1"},
        BadFile{"NoLevelMusic", "audio.json", "/bgms", Value::array(),
                "audio.json: bgms: expected at least one clip, found none"},
        BadFile{"BlankAdUnitId", "ads.json", "/androidIds/rewardedAdId", "  ",
                "ads.json: androidIds.rewardedAdId: expected an ad unit id, found \"  \""},
        BadFile{"QuestOfNothing", "quests.json", "/quests/2/amountRequired", 0,
                "quests.json: quests[2].amountRequired: expected a value above 0, found 0"},
        BadFile{"ChestOfTooManyKinds", "chest.json", "/numberSkillBonus", 6,
                "chest.json: numberSkillBonus: expected a value from 1 to 4, found 6"},
        // Values the types allow that no authored game wants.
        BadFile{"DropRateBeyondAChance", "drops.json", "/dropTables/2/collectableItems/0/spawnRate", 2147483648.0,
                "drops.json: dropTables[2].collectableItems[0].spawnRate: expected a value from 0 to 1, found "
                "2147483648"},
        BadFile{"NoQuests", "quests.json", "/quests", Value::array(),
                "quests.json: quests: expected at least one quest, found none"},
        BadFile{"FreeBooster", "boosters.json", "/boosters/2/price", {},
                "boosters.json: boosters[2].price: expected a value (the field has no default), found none", true},
        BadFile{"QuestWithoutBonus", "quests.json", "/quests/4/bonus", {},
                "quests.json: quests[4].bonus: expected a value (the field has no default), found none", true},
        BadFile{"SpawnerWithoutType", "levels.json", "/waveControllers/0/waves/0/spawners/0/type", {},
                "levels.json: waveControllers[0].waves[0].spawners[0].type: expected a value (the field has no "
                "default), found none",
                true},
        BadFile{"EnemyWeightLeftOut", "levels.json",
                "/waveControllers/1/waves/1/spawners/0/enemySet/enemies/0/weight", {},
                "levels.json: waveControllers[1].waves[1].spawners[0].enemySet.enemies[0].weight: expected a value "
                "(the field has no default), found none",
                true},
        BadFile{"ChestWithoutCoins", "chest.json", "/maxCoinBonus", {},
                "chest.json: maxCoinBonus: expected a value (the field has no default), found none", true},
        BadFile{"DropRateLeftOut", "drops.json", "/dropTables/0/collectableItems/2/spawnRate", {},
                "drops.json: dropTables[0].collectableItems[2].spawnRate: expected a value (the field has no "
                "default), found none",
                true},
        BadFile{"ConfigWithoutStartingCoins", "config.json", "/startingCoin", {},
                "config.json: startingCoin: expected a value (the field has no default), found none", true},
        BadFile{"RainWithoutDamage", "collected_skills.json", "/rainOfBullets/1/damage", {},
                "collected_skills.json: rainOfBullets[1].damage: expected a value (the field has no default), found "
                "none",
                true},
        BadFile{"SkillWithoutCapacity", "collected_skills.json", "/skills/0/capacity", 0,
                "collected_skills.json: skills[0].capacity: expected a value above 0, found 0"},
        BadFile{"AdsWithoutShowRate", "ads.json", "/interstitialAdShowRate", {},
                "ads.json: interstitialAdShowRate: expected a value (the field has no default), found none", true},
        BadFile{"PoolWithoutTemplate", "pools.json", "/objectPoolers/0/pools/3/poolTemplate", {},
                "pools.json: objectPoolers[0].pools[3].poolTemplate: expected a value (the field has no default), "
                "found none",
                true},
        BadFile{"BundleOfNoEnemy", "levels.json", "/waveControllers/3/waves/0/spawners/0/totalEnemy", 0,
                "levels.json: waveControllers[3].waves[0].spawners[0].totalEnemy: expected a value above 0, found 0\n"
                "levels.json: waveControllers[3].waves[0].spawners: expected spawners that spawn at least one enemy, "
                "found none that do"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BadAssetFile, MissingFileIsNamed) {
  // This directory is not created here, so the file cannot be opened.
  const fs::path dir = fs::temp_directory_path() / "plumeward-assets-missing";
  std::string error;
  EXPECT_FALSE(LoadNamed(dir, LevelManagerSO::kFileName, error));
  // The report starts with the bare file name, like the others, and then gives the full path that
  // was tried.
  EXPECT_EQ(error, "levels.json: cannot read " + (dir / "levels.json").string());
}

// ---- Quests ----

TEST(QuestDescription, FillsTheAmountIntoTheTypesText) {
  // Eight types with a text, then the values just past both ends of the enum, 8 and -1, which must
  // give an empty text.
  const std::pair<QuestType, const char*> cases[] = {
      {QuestType::LevelUnlock, "Unlock 7 Levels"},     {QuestType::WarriorUnlock, "Unlock 7 Warriors"},
      {QuestType::EnemyKill, "Kill 7 Enemies"},        {QuestType::UseSkill, "Use 7 Skills"},
      {QuestType::UseBooster, "Use 7 Boosters"},       {QuestType::WavePassed, "Pass 7 Waves"},
      {QuestType::UpgradeShield, "Upgrade Shield 7 Times"}, {QuestType::OpenChest, "Open 7 Chests"},
      {static_cast<QuestType>(8), ""},                 {static_cast<QuestType>(-1), ""},
  };
  Quest quest;
  quest.amountRequired = 7;
  // The type comes in as an argument while the 7 comes from the quest itself, so one quest object
  // serves all the cases.
  for (const auto& [type, text] : cases) EXPECT_EQ(quest.GetQuestDesctiption(type), text) << static_cast<int>(type);
}

class PlayerRecordTest : public Testing::EngineTest {
 protected:
  // The record is not handed to quests or to the config. They find it by themselves, so creating
  // this component is enough to change their answers.
  UserDataHandler* CreateRecord() {
    return Engine::SceneObject::Create("UserData")->AddComponent<UserDataHandler>();
  }
};

TEST_F(PlayerRecordTest, QuestProgressComesFromTheRecordEntryOfItsId) {
  Quest quest;
  quest.amountRequired = 5;
  // Must run before CreateRecord: it covers the case in which there is no record at all.
  EXPECT_FALSE(quest.IsCompleted(0)) << "no player record";

  auto* record = CreateRecord();
  // The place in the list is the quest's id. The first number is the progress and the flag tells
  // whether the reward was claimed. With 5 required, 4 falls short, 5 is just enough and 9 is
  // beyond.
  record->questStates = {{4, false}, {5, false}, {9, true}};
  EXPECT_FALSE(quest.IsCompleted(0));
  EXPECT_TRUE(quest.IsCompleted(1)) << "exactly the amount";
  EXPECT_TRUE(quest.IsCompleted(2));
  EXPECT_FALSE(quest.IsClaimed(1));
  EXPECT_TRUE(quest.IsClaimed(2));
  // The list has places 0 to 2, so id 3 lies past the end and -1 before the start. Both must
  // answer false and not read outside the list.
  EXPECT_FALSE(quest.IsCompleted(3)) << "no entry";
  EXPECT_FALSE(quest.IsClaimed(-1));
}

// ---- Level bonus ----

TEST_F(PlayerRecordTest, LevelBonusIsADrawTimesTheLevelNumber) {
  GameConfigSO config;
  config.minLevelBonus = 10;
  config.maxLevelBonus = 20;
  // Level ids count from 0, so id 2 is the third level and the bonus is multiplied by 3.
  CreateRecord()->curLevelId = 2;

  std::set<int> seen;
  // Enough draws to see the ten possible values: if they are equally likely, a given one is missed
  // with a chance of 0.9 to the power of 300, about 2 in 10^14.
  for (int i = 0; i < 300; ++i) seen.insert(config.LevelBonus());
  // 10..19 times 3: the upper bound is never drawn, and every draw is fresh.
  EXPECT_EQ(seen, (std::set<int>{30, 33, 36, 39, 42, 45, 48, 51, 54, 57}));

  // With equal bounds the half-open range from 10 to 10 is empty. The lower bound is used instead,
  // and 10 times 3 is 30.
  config.maxLevelBonus = 10;
  EXPECT_EQ(config.LevelBonus(), 30) << "equal bounds give the lower one";
}

TEST_F(PlayerRecordTest, LevelBonusWithoutAPlayerRecordCountsLevelZero) {
  // No record is created here. The level then counts as 0, so the factor is 1 and 15 stays 15;
  // equal bounds take the chance out of the draw.
  GameConfigSO config;
  config.minLevelBonus = 15;
  config.maxLevelBonus = 15;
  EXPECT_EQ(config.LevelBonus(), 15);
}

}  // namespace
}  // namespace Tavrin::Plumeward
