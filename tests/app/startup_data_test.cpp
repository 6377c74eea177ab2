/*
 * Runs the game binary as a child process on a private copy of the data folder and a private
 * store, then judges it by exit code, error output and the saved record. One test breaks a data
 * file and expects the run to fail with the old save intact; the other starts with no save and
 * expects a granted, stored record. Each test prepares its files first, calls Run, and only then
 * reads the errors and the store.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "data/assets/AssetFile.h"
#include "engine/json/Json.h"
#include "flow/GameConfigSO.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/TempDir.h"

namespace Tavrin::Plumeward {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// The game binary over a copy of the data folder, with a store of its own.
class StartupData : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "store");
    fs::create_directories(dir / "assets");
    // The copy creates the data folder itself but not its parent, so assets has to exist by now.
    fs::copy(AssetDataDirectory(), dir / "assets" / "data", fs::copy_options::recursive);
  }

  // The exit code; the error output goes to `errors`.
  int Run() {
    const std::string command = "PLUMEWARD_ASSET_DIR=\"" + (dir / "assets").string() + "\" \"" + PLUMEWARD_BINARY +
                                "\" --headless --frames 60 --data-dir \"" + (dir / "store").string() + "\" 2>\"" +
                                (dir / "errors.txt").string() + "\"";
    const int status = std::system(command.c_str());
    std::ifstream in(dir / "errors.txt");
    std::stringstream text;
    text << in.rdbuf();
    errors = text.str();
    // system returns a wait status, not the exit code: on Linux an exit with 1 arrives as 256 and
    // is unpacked to 1 here. A shell ended by a signal gives -1, which matches neither expected
    // code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string StoredGameData() {
    std::string error;
    auto store = Engine::SqlitePreferenceStore::Open((dir / "store" / "plumeward.db").string(), &error);
    EXPECT_NE(store, nullptr) << error;
    return store ? store->GetString("GameData").value_or("") : "";
  }

  Testing::TempDir temp;
  fs::path dir = temp.Path();
  std::string errors;
};

TEST_F(StartupData, ABadDataFileStopsTheGameAndLeavesTheSaveAlone) {
  const std::string saved = R"({"coin":1234})";
  {
    // The block ends the test's hold on the store before the game opens the same database file.
    std::string error;
    auto store = Engine::SqlitePreferenceStore::Open((dir / "store" / "plumeward.db").string(), &error);
    ASSERT_NE(store, nullptr) << error;
    ASSERT_TRUE(store->SetString("GameData", saved));
  }
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // game reads it.
  std::ofstream(dir / "assets" / "data" / "boosters.json") << R"({"boosters": [{"type": "SPEED"}]})";

  EXPECT_EQ(Run(), 1);
  EXPECT_THAT(errors, HasSubstr("[error] cannot start: the data in " + (dir / "assets" / "data").string() +
                                " is not valid:\nboosters.json: boosters[0].type: expected one of DOUBLE_GUN_DAMAGE, "
                                "DOUBLE_GUN_FIRE_RATE, DOUBLE_ENEMY_COIN, INVINCIBLE_SHIELD, found \"SPEED\""));
  EXPECT_EQ(StoredGameData(), saved);
}

TEST_F(StartupData, AFirstRunIsGrantedItsStartingCoinsAndSaved) {
  GameConfigSO config;
  std::string error;
  ASSERT_TRUE(LoadAssetFile(dir / "assets" / "data" / GameConfigSO::kFileName, config, error)) << error;
  EXPECT_EQ(Run(), 0) << errors;
  EXPECT_THAT(errors, Not(HasSubstr("cannot start")));

  UserDataFields saved;
  ASSERT_TRUE(Engine::Json::FromJsonText(StoredGameData(), saved, &error)) << error;
  // The expected coins come from the same copied config the game reads, so retuning the starting
  // amount does not break the test.
  EXPECT_EQ(saved.coin, config.testingModeEnable ? DataGroup::kTestingCoins : config.startingCoin);
  EXPECT_EQ(saved.chests.size(), 1u);
  EXPECT_FALSE(saved.gunStats.empty());
}

}  // namespace
}  // namespace Tavrin::Plumeward
