/*
 * Checks which folder the game's store is placed in when the command line option and the
 * environment variable are set or missing in different combinations. Each case sets the variable
 * for the length of the test, fills in the option and compares the resulting location, whose names
 * must stay the same whatever the folder.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "app/StoreLocation.h"
#include "support/ScopedEnvironment.h"

namespace Tavrin::Plumeward {
namespace {

struct LocationCase {
  const char* name;
  const char* dataDirOption;
  const char* environment;  // null: unset
  const char* folder;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const LocationCase& c, std::ostream* out) { *out << c.name; }

class GameStore : public ::testing::TestWithParam<LocationCase> {};

TEST_P(GameStore, LivesInTheOptionsFolderElseTheEnvironmentsElseThePlatforms) {
  const LocationCase& c = GetParam();
  Testing::ScopedEnvironment dataDir("PLUMEWARD_DATA_DIR", c.environment);
  CommandLine options;
  options.dataDir = c.dataDirOption;
  const Engine::PreferenceLocation location = GameStoreLocation(options);
  EXPECT_EQ(location.folder, c.folder);
  EXPECT_EQ(location.organisation, "Plumeward");
  EXPECT_EQ(location.application, "plumeward");
  EXPECT_EQ(location.fileName, "plumeward.db");
}

// The first case gives the two sources different folders, so the result shows which one won.
INSTANTIATE_TEST_SUITE_P(Cases, GameStore,
                         ::testing::Values(LocationCase{"OptionBeatsEnvironment", "/saves/a", "/saves/b", "/saves/a"},
                                           LocationCase{"EnvironmentWithoutOption", "", "/saves/b", "/saves/b"},
                                           LocationCase{"EmptyEnvironmentIsUnset", "", "", ""},
                                           LocationCase{"PlatformFolderOtherwise", "", nullptr, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tavrin::Plumeward
