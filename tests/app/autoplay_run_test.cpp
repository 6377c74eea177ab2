// The game binary played by its bot headless: the level is won and summed up
// in one JSON line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"

namespace Tavrin::Plumeward {
namespace {

using Printed = Testing::HeadlessRun;

// Each call is a separate process, so runs share no state in memory; level and seed are its only
// inputs here.
Printed Autoplay(int level, unsigned seed) {
  return Testing::RunHeadless("--autoplay --level " + std::to_string(level) + " --seed " + std::to_string(seed));
}

class AutoplayLevelOne : public ::testing::TestWithParam<unsigned> {};

TEST_P(AutoplayLevelOne, WinsAndEndsOnItsSummary) {
  const Printed run = Autoplay(1, GetParam());
  ASSERT_EQ(run.code, 0);
  // With at least three lines, the first, the last but one and the last are different lines, and
  // the index size() - 2 cannot wrap.
  ASSERT_GE(run.lines.size(), 3u);
  EXPECT_EQ(run.lines.front(), "Level 1 starts: 2 waves") << "the course of the level is still reported";
  EXPECT_EQ(run.lines[run.lines.size() - 2], "Level 1 cleared");

  // The ordered type keeps keys as printed, so the comparison below also fixes their order. With
  // exceptions turned off, text that isn't JSON gives a value that fails the is_object check
  // instead of throwing.
  const auto summary = nlohmann::ordered_json::parse(run.lines.back(), nullptr, false);
  ASSERT_TRUE(summary.is_object()) << run.lines.back();
  std::vector<std::string> keys;
  for (const auto& [key, value] : summary.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"level", "won", "seconds", "wavesCleared", "kills", "coinsEarned",
                                            "coinsSpent", "shieldLeft", "firstWaveLost", "coins", "profile",
                                            "seed"}));
  // The defaults for missing keys here and below are chosen to fail their checks, such as 0 for a
  // level expected to be 1.
  EXPECT_EQ(summary.value("level", 0), 1);
  EXPECT_EQ(summary.value("won", false), true);
  EXPECT_EQ(summary.value("wavesCleared", 0), 2);
  EXPECT_EQ(summary.value("kills", 0), 8) << "the level's 3 and 5 enemies";
  const double seconds = summary.value("seconds", 0.0);
  EXPECT_GT(seconds, 10) << "the second wave alone takes several seconds to walk in";
  EXPECT_LT(seconds, 120);
  const int spent = summary.value("coinsSpent", -1);
  EXPECT_GE(spent, 100) << "the bot bought at least one gun";
  const int earned = summary.value("coinsEarned", -1);
  EXPECT_GE(earned, 0);
  // If the kills paid 40, for example, the bot can have spent at most 340.
  EXPECT_LE(spent, 300 + earned) << "no more than a new player's coins and what the kills paid";
  const double shield = summary.value("shieldLeft", -1.0);
  EXPECT_GT(shield, 0);
  EXPECT_LE(shield, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayLevelOne, ::testing::Values(1u, 2u, 3u));

TEST(AutoplayRun, TheSameSeedGivesTheSameLine) {
  const Printed first = Autoplay(1, 7);
  const Printed second = Autoplay(1, 7);
  // Two runs that printed nothing would compare equal, so an empty result is ruled out first.
  ASSERT_FALSE(first.lines.empty());
  EXPECT_EQ(first.lines, second.lines);
}

}  // namespace
}  // namespace Tavrin::Plumeward
