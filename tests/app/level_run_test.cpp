// The game binary playing a level headless, nobody at the board: what it prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessRun.h"

namespace Tavrin::Plumeward {
namespace {

using Printed = Testing::HeadlessRun;

// The seed is fixed for the runs in this file, so the exact counts and lines they expect do not
// hang on a fresh random draw.
Printed RunGame(const std::string& options) { return Testing::RunHeadless("--seed 5 " + options); }

TEST(LevelRun, ThePlayOfTheFirstLevelShowsTheWaveComingAndTheShieldFalling) {
  const Printed run = RunGame("--level 1 --seconds 80");
  ASSERT_EQ(run.code, 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines.front(), "Level 1 starts: 2 waves");
  EXPECT_TRUE(run.Has("Wave 1/2 begins: 3 enemies"));
  EXPECT_TRUE(run.Has("Shield at ")) << "a walker in a lane the opening units leave open reaches the shield";
  EXPECT_FALSE(run.Has("cleared")) << "and stays there, so the wave does not end";
  EXPECT_LT(run.lines.size(), 12u) << "one line per event, none per frame";
}

TEST(LevelRun, GameTimeStopsTheRunBeforeTheFirstWave) {
  const Printed run = RunGame("--level 2 --seconds 0.8");
  ASSERT_EQ(run.code, 0);
  // Comparing the whole list also shows that no wave line was printed within the 0.8 seconds.
  EXPECT_EQ(run.lines, std::vector<std::string>{"Level 2 starts: 3 waves"});
}

TEST(LevelRun, LeftAloneTheLevelEndsWhenTheShieldBreaks) {
  // With no --seconds given, the run has to end by itself, and the last line printed tells why.
  const Printed run = RunGame("--level 1");
  ASSERT_EQ(run.code, 0);
  ASSERT_FALSE(run.lines.empty());
  int quarters = 0;
  // rfind with position 0 can match only at the start of the line, so this is a prefix test that
  // adds 1 or 0.
  for (const std::string& line : run.lines) quarters += line.rfind("Shield at ", 0) == 0;
  EXPECT_EQ(quarters, 3) << "a line as each quarter of the durability goes";
  EXPECT_EQ(run.lines.back(), "Level 1 failed: the shield broke");
}

}  // namespace
}  // namespace Tavrin::Plumeward
