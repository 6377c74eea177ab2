// The bot's profiles and its runs of levels in a row, played by the game
// binary headless: one JSON line per level, the record carried between them
// as the level-end dialogs carry it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/assets/AssetFile.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "flow/GameConfigSO.h"
#include "support/HeadlessRun.h"
#include "support/TempDir.h"

namespace Tavrin::Plumeward {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<json> SummaryLines(const Testing::HeadlessRun& run) {
  std::vector<json> lines;
  for (const std::string& line : run.lines)
    if (!line.empty() && line.front() == '{') lines.push_back(json::parse(line, nullptr, false));
  return lines;
}

json StoredRecord(const Testing::TempDir& data) {
  std::string error;
  auto store = Engine::SqlitePreferenceStore::Open((data.Path() / "plumeward.db").string(), &error);
  EXPECT_NE(store, nullptr) << error;
  return json::parse(store ? store->GetString("GameData").value_or("") : "", nullptr, false);
}

int StartingCoins() {
  GameConfigSO config;
  std::string error;
  EXPECT_TRUE(LoadAssetFile(AssetDataDirectory() / GameConfigSO::kFileName, config, error)) << error;
  return config.startingCoin;
}

// Each line's coins are the last line's (a new player's grant first) plus
// what it earned less what it spent.
void ExpectCoinsChain(const std::vector<json>& lines, long long start) {
  long long coins = start;
  for (const json& line : lines) {
    coins += line.value("coinsEarned", 0LL) - line.value("coinsSpent", 0LL);
    EXPECT_EQ(line.value("coins", -1LL), coins) << line.dump();
  }
}

class BotProfileOnLevelOne : public ::testing::TestWithParam<const char*> {};

TEST_P(BotProfileOnLevelOne, Wins) {
  const std::string profile = GetParam();
  const Testing::HeadlessRun run = Testing::RunHeadless("--bot " + profile + " --level 1 --seed 4");
  ASSERT_EQ(run.code, 0);
  const std::vector<json> lines = SummaryLines(run);
  ASSERT_EQ(lines.size(), 1u) << "one level, one line";
  EXPECT_EQ(lines[0].value("won", false), true) << lines[0].dump();
  EXPECT_EQ(lines[0].value("firstWaveLost", -1), 0);
  EXPECT_EQ(lines[0].value("profile", ""), profile);
  EXPECT_EQ(lines[0].value("seed", 0), 4);
  ExpectCoinsChain(lines, StartingCoins());
}

INSTANTIATE_TEST_SUITE_P(Profiles, BotProfileOnLevelOne, ::testing::Values("casual", "skilled"));

TEST(BotLevels, CarryTheRecordFromLevelToLevel) {
  Testing::TempDir data;
  const Testing::HeadlessRun run = Testing::RunHeadless("--bot skilled --level 1 --levels 3 --seed 2", data);
  ASSERT_EQ(run.code, 0);
  const std::vector<json> lines = SummaryLines(run);
  ASSERT_EQ(lines.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i].value("level", 0), i + 1);
    EXPECT_EQ(lines[i].value("won", false), true) << lines[i].dump();
  }
  ExpectCoinsChain(lines, StartingCoins());
  EXPECT_GT(lines[0].value("coinsEarned", 0), 0) << "the claimed bonus counts in the line it was earned in";

  const json record = StoredRecord(data);
  ASSERT_TRUE(record.is_object());
  EXPECT_EQ(record.value("coin", -1LL), lines.back().value("coins", -2LL));
  EXPECT_EQ(record.value("curLevelId", -1), 3) << "level 4 is next";
  ASSERT_GT(record["levelStates"].size(), 3u);
  EXPECT_EQ(record["levelStates"][3].value("isUnlocked", false), true);
}

// The game's data, changed for one case.
class BotLevelsOnData : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy(AssetDataDirectory(), assets.Path() / "data", fs::copy_options::recursive); }
  void Change(const char* file, const std::function<void(json&)>& edit) {
    const fs::path path = assets.Path() / "data" / file;
    json text = json::parse(std::ifstream(path));
    edit(text);
    std::ofstream(path) << text.dump(2);
  }
  Testing::HeadlessRun Run(const std::string& options) {
    return Testing::RunHeadless(options, data, "PLUMEWARD_ASSET_DIR=\"" + assets.Path().string() + "\"");
  }

  Testing::TempDir assets;
  Testing::TempDir data;
};

// Enemies the guns cannot kill and a shield that breaks at the first hit:
// each loss has its line, and the level is tried again.
TEST_F(BotLevelsOnData, ALossIsReportedAndTriedAgain) {
  Change("enemies.json", [](json& enemies) {
    for (json& enemy : enemies["enemyStats"]) enemy["hp"] = 1000000;
  });
  Change("shield.json", [](json& shield) { shield["durability"] = 1; });
  const Testing::HeadlessRun run = Run("--bot casual --level 1 --levels 2 --seed 3");
  ASSERT_EQ(run.code, 0);
  const std::vector<json> lines = SummaryLines(run);
  ASSERT_EQ(lines.size(), 2u);
  for (const json& line : lines) {
    EXPECT_EQ(line.value("level", 0), 1);
    EXPECT_EQ(line.value("won", true), false) << line.dump();
    EXPECT_EQ(line.value("firstWaveLost", 0), 1);
    EXPECT_EQ(line.value("shieldLeft", -1.0), 0);
  }
  EXPECT_EQ(StoredRecord(data).value("curLevelId", -1), 0);
}

int SavedLevel(const json& entry) {
  const json stat = json::parse(entry.value("stat", ""), nullptr, false);
  return stat.is_object() ? stat.value("level", 0) : 0;
}

// Rich from the start, the skilled bot goes home after a win and spends on
// upgrades in the shop; what it spends there counts in the next level's line.
// (It spends much of a rich start in the first level, on its shield and guns.)
TEST_F(BotLevelsOnData, TheSkilledBotUpgradesBetweenLevels) {
  static constexpr long long kStart = 20000;
  Change("config.json", [](json& config) { config["startingCoin"] = kStart; });
  const Testing::HeadlessRun run = Run("--bot skilled --level 1 --levels 2 --seed 5");
  ASSERT_EQ(run.code, 0);
  const std::vector<json> lines = SummaryLines(run);
  ASSERT_EQ(lines.size(), 2u);
  ExpectCoinsChain(lines, kStart);
  const json record = StoredRecord(data);
  ASSERT_TRUE(record.is_object());
  EXPECT_EQ(record.value("coin", -1LL), lines.back().value("coins", -2LL));
  EXPECT_GT(SavedLevel(record["gunStats"][0]), 0) << "the first gun was upgraded";
}

// The shop's cheapest upgrade comes first, gun or skill: skills cheaper than
// every gun's upgrade are all bought up before the guns'.
TEST_F(BotLevelsOnData, TheSkilledBotBuysTheCheapestUpgradeFirstSkillsToo) {
  Change("config.json", [](json& config) { config["startingCoin"] = 20000; });
  Change("skills.json", [](json& skills) {
    for (json& skill : skills["skillStats"]) {
      skill["upgradePrice"] = 100;
      skill["upgradePriceUp"] = 0;
    }
  });
  ASSERT_EQ(Run("--bot skilled --level 1 --levels 2 --seed 5").code, 0);
  const json record = StoredRecord(data);
  ASSERT_TRUE(record.is_object());
  ASSERT_FALSE(record["skillStats"].empty());
  for (const json& skill : record["skillStats"]) EXPECT_EQ(SavedLevel(skill), 10) << skill.dump();
}

// In play the shield's upgrade comes once a wave before anything else, while
// the coins allow it, enemies on the field or not.
TEST_F(BotLevelsOnData, TheSkilledBotUpgradesTheShieldOnceAWave) {
  Change("config.json", [](json& config) { config["startingCoin"] = 100000; });
  ASSERT_EQ(Run("--bot skilled --level 1 --seed 6").code, 0);
  const json record = StoredRecord(data);
  ASSERT_TRUE(record.is_object());
  EXPECT_GE(SavedLevel(record["shieldStat"]), 2) << "level 1 has two waves";
}

// Past the last level the game leaves for the menu, and the run ends there;
// with --replay the bot starts the campaign again on the same record.
struct AfterTheLast {
  const char* name;
  const char* options;
  std::vector<int> levels;  // of the lines, in order, every one won
};

class BotPastTheLastLevel : public BotLevelsOnData, public ::testing::WithParamInterface<AfterTheLast> {};

TEST_P(BotPastTheLastLevel, PlaysOnOnlyWhenAskedTo) {
  Change("levels.json", [](json& levels) {
    json& all = levels["waveControllers"];
    all.erase(all.begin() + 2, all.end());
  });
  const Testing::HeadlessRun run = Run(std::string("--bot skilled --level 1 --levels 5 --seed 1 ") + GetParam().options);
  ASSERT_EQ(run.code, 0);
  const std::vector<json> lines = SummaryLines(run);
  std::vector<int> levels;
  for (const json& line : lines) {
    levels.push_back(line.value("level", 0));
    EXPECT_EQ(line.value("won", false), true) << line.dump();
  }
  EXPECT_EQ(levels, GetParam().levels);
}

INSTANTIATE_TEST_SUITE_P(Runs, BotPastTheLastLevel,
                         ::testing::Values(AfterTheLast{"EndsThere", "", {1, 2}},
                                           AfterTheLast{"Replays", "--replay", {1, 2, 1, 2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tavrin::Plumeward
