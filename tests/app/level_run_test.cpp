// The game binary playing a level headless, nothing shooting: what it prints.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace Tavrin::Plumeward {
namespace {

struct Printed {
  int code = -1;
  std::vector<std::string> lines;  // standard output
  bool Has(const std::string& part) const {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
};

Printed RunGame(const std::string& options) {
  Testing::TempDir data;
  const std::string command = "\"" + std::string(PLUMEWARD_BINARY) + "\" --headless --seed 5 --data-dir \"" +
                              data.Path().string() + "\" " + options + " 2>/dev/null";
  Printed run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::string out;
  char buffer[512];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  return run;
}

TEST(LevelRun, AMinuteOfTheFirstLevelShowsTheWaveComingAndTheShieldFalling) {
  const Printed run = RunGame("--level 1 --seconds 60");
  ASSERT_EQ(run.code, 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines.front(), "Level 1 starts: 2 waves");
  EXPECT_TRUE(run.Has("Wave 1/2 begins: 3 enemies"));
  EXPECT_TRUE(run.Has("Shield at ")) << "walkers reach the shield within a minute";
  EXPECT_FALSE(run.Has("cleared")) << "nothing shoots, so no wave ends";
  EXPECT_LT(run.lines.size(), 12u) << "one line per event, none per frame";
}

TEST(LevelRun, GameTimeStopsTheRunBeforeTheFirstWave) {
  const Printed run = RunGame("--level 2 --seconds 0.8");
  ASSERT_EQ(run.code, 0);
  EXPECT_EQ(run.lines, std::vector<std::string>{"Level 2 starts: 3 waves"});
}

TEST(LevelRun, LeftAloneTheLevelEndsWhenTheShieldBreaks) {
  const Printed run = RunGame("--level 1");
  ASSERT_EQ(run.code, 0);
  ASSERT_FALSE(run.lines.empty());
  int quarters = 0;
  for (const std::string& line : run.lines) quarters += line.rfind("Shield at ", 0) == 0;
  EXPECT_EQ(quarters, 3) << "a line as each quarter of the durability goes";
  EXPECT_EQ(run.lines.back(), "Level 1 failed: the shield broke");
}

}  // namespace
}  // namespace Tavrin::Plumeward
