/*
 * Checks how the game's options are read, first by calling ParseCommandLine directly and then by
 * running the built binary in a temporary home. Refused input must give an error on one printable
 * line, and accepted input must land unchanged in the parsed result. The binary tests go on to the
 * exit code, the text on stderr and the files left behind, which the parser alone cannot show. The
 * last two follow whole headless runs through their logs, to see which scene loads and how long a
 * run plays.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <utility>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "support/TempDir.h"

namespace Tavrin::Plumeward {
namespace {

// One refused command line. The name also becomes the test's name, so it must be unique in the
// table and made of letters and digits.
struct BadLine {
  const char* name;
  std::vector<std::string> args;
  const char* mentions;  // a part of the one-line error
};

// GoogleTest finds this function by the argument's type and prints the case's name on failure
// instead of the raw bytes of the struct.
void PrintTo(const BadLine& line, std::ostream* os) { *os << line.name; }

// Accepts text without control characters, so a newline, a tab, an escape or DEL fails it, and so
// does an empty string. An error that quotes the user's value passes only if such characters were
// escaped first.
bool IsOneClean(const std::string& text) {
  // Read as unsigned because plain char may be signed: the byte 0xC3 would then be -61, fall below
  // 0x20 and be refused as a control character.
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return false;
  return !text.empty();
}

class RefusedCommandLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(RefusedCommandLine, GivesOnePrintableLine) {
  std::string error;
  EXPECT_FALSE(ParseCommandLine(GetParam().args, error));
  EXPECT_TRUE(IsOneClean(error)) << error;
  // Only a part of the message is matched, enough to show that the right option or value is named,
  // so the rest of the wording may change.
  EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// An empty folder would fall back to the player's real save; an empty file name
// would silently write no picture.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLine,
    ::testing::Values(BadLine{"EmptyDataDir", {"--headless", "--data-dir", ""}, "--data-dir"},
                      BadLine{"EmptyScreenshot", {"--screenshot", ""}, "--screenshot"},
                      BadLine{"NewlineInOption", {"--data\ndir"}, "'--data\\ndir'"},
                      BadLine{"NewlineInFrames", {"--frames", "5\n--seed 1"}, "'5\\n--seed 1'"},
                      BadLine{"ControlCharactersInSeed", {"--seed", "\t\r\x1b[2J\x7f"}, "'\\t\\r\\x1b[2J\\x7f'"},
                      BadLine{"MissingValue", {"--data-dir"}, "--data-dir needs a folder"},
                      BadLine{"NegativeFrames", {"--frames", "-1"}, "'-1'"},
                      BadLine{"DrillEveryZero", {"--drill", "0"}, "--drill needs a number of frames above 0"},
                      BadLine{"LevelZero", {"--level", "0"}, "--level needs a level number from 1, not '0'"},
                      BadLine{"LevelNegative", {"--level", "-3"}, "'-3'"},
                      BadLine{"LevelNotANumber", {"--level", "two"}, "'two'"},
                      BadLine{"LevelWithTrailingText", {"--level", "2x"}, "'2x'"},
                      BadLine{"LevelMissing", {"--headless", "--level"}, "--level needs a level number"},
                      BadLine{"SecondsZero", {"--seconds", "0"}, "--seconds needs a number of seconds above 0, not '0'"},
                      BadLine{"SecondsNegative", {"--seconds", "-1.5"}, "'-1.5'"},
                      BadLine{"SecondsNotANumber", {"--seconds", "soon"}, "'soon'"},
                      BadLine{"SecondsInfinite", {"--seconds", "inf"}, "'inf'"},
                      BadLine{"SecondsNotFinite", {"--seconds", "nan"}, "'nan'"},
                      BadLine{"SceneUnknown", {"--scene", "Shop"}, "--scene needs Menu or Gameplay, not 'Shop'"},
                      BadLine{"SceneNotASceneToShow", {"--scene", "DataTransfer"}, "not 'DataTransfer'"},
                      BadLine{"SceneMissing", {"--scene"}, "--scene needs a scene name"},
                      BadLine{"AdsUnknown", {"--ads", "maybe"}, "--ads needs on, fail or off, not 'maybe'"},
                      BadLine{"AdsMissing", {"--ads"}, "--ads needs on, fail or off"},
                      BadLine{"SceneMenuWithALevel", {"--scene", "Menu", "--level", "2"}, "--level N starts the Gameplay scene"},
                      BadLine{"AutoplayWithoutLevel", {"--headless", "--autoplay"}, "--autoplay needs --headless and --level"},
                      BadLine{"AutoplayInAWindow", {"--autoplay", "--level", "1"}, "--autoplay needs --headless"},
                      BadLine{"BotUnknown", {"--bot", "expert"}, "--bot needs casual or skilled, not 'expert'"},
                      BadLine{"BotMissing", {"--headless", "--bot"}, "--bot needs a profile"},
                      BadLine{"BotWithoutLevel", {"--headless", "--bot", "casual"}, "--bot needs --headless and --level"},
                      BadLine{"BotInAWindow", {"--bot", "skilled", "--level", "2"}, "--bot needs --headless"},
                      BadLine{"LevelsZero", {"--levels", "0"}, "--levels needs a number of levels from 1, not '0'"},
                      BadLine{"LevelsNotANumber", {"--levels", "all"}, "'all'"},
                      BadLine{"LevelsWithoutTheBot", {"--headless", "--level", "1", "--levels", "3"},
                              "--levels needs the bot"},
                      BadLine{"ReplayWithoutLevels", {"--headless", "--level", "1", "--bot", "skilled", "--replay"},
                              "--replay needs --levels and --bot skilled"},
                      BadLine{"ReplayWithTheCasualBot",
                              {"--headless", "--level", "1", "--bot", "casual", "--levels", "3", "--replay"},
                              "--replay needs --levels and --bot skilled"},
                      BadLine{"ScreenWithoutASize", {"--headless", "--screen", "1080"}, "--screen needs a size such as 1080x1920"},
                      BadLine{"ScreenTooSmall", {"--headless", "--screen", "1x1920"}, "not '1x1920'"},
                      BadLine{"ScreenTooLarge", {"--headless", "--screen", "1080x9000"}, "not '1080x9000'"},
                      BadLine{"ScreenNegative", {"--headless", "--screen", "-1080x1920"}, "not '-1080x1920'"},
                      BadLine{"ScreenWithTrailingText", {"--headless", "--screen", "1080x1920px"}, "not '1080x1920px'"},
                      BadLine{"ScreenMissing", {"--headless", "--screen"}, "--screen needs a size"},
                      BadLine{"ScreenInAWindow", {"--screen", "1080x2520"}, "--screen needs --headless"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, KeepsAFolderAndAFileAsGiven) {
  std::string error;
  auto line = ParseCommandLine({"--data-dir", " my saves ", "--screenshot", "shot.png", "--drill", "5"}, error);
  ASSERT_TRUE(line) << error;
  // The spaces around the name belong to the folder; trimming them would point the game at a
  // different one.
  EXPECT_EQ(line->dataDir, " my saves ");
  EXPECT_EQ(line->screenshot, "shot.png");
  EXPECT_EQ(line->drillEvery, 5);
}

TEST(CommandLine, TakesAHeadlessScreenSize) {
  std::string error;
  auto line = ParseCommandLine({"--headless", "--screen", "1536x2048"}, error);
  ASSERT_TRUE(line) << error;
  EXPECT_EQ(line->screenWidth, 1536);
  EXPECT_EQ(line->screenHeight, 2048);
}

TEST(CommandLine, TakesTheFirstScene) {
  for (const char* scene : {"Menu", "Gameplay"}) {
    std::string error;
    auto line = ParseCommandLine({"--headless", "--scene", scene}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->scene, scene);
  }
  std::string error;
  // A level goes together with Gameplay, while the same option with Menu is among the refused
  // cases above.
  auto line = ParseCommandLine({"--scene", "Gameplay", "--level", "3"}, error);
  ASSERT_TRUE(line) << error;
  EXPECT_EQ(line->level, 3);
}

TEST(CommandLine, TakesTheAdsMode) {
  // The first pair is spelled out to give the list its element type; the braced ones after it are
  // converted to that.
  for (auto [text, mode] : {std::pair{"on", AdsMode::On}, {"fail", AdsMode::Fail}, {"off", AdsMode::Off}}) {
    std::string error;
    auto line = ParseCommandLine({"--ads", text}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->ads, mode) << text;
  }
  std::string error;
  // With no option the mode is Default, a value of its own, so code that reads it can tell silence
  // from an explicit choice.
  EXPECT_EQ(ParseCommandLine({}, error)->ads, AdsMode::Default);
}

TEST(CommandLine, TakesALevelAndAGameTime) {
  struct Case {
    std::vector<std::string> args;
    int level;
    double seconds;
  };
  // Zero stands for an option that was not given, which is unambiguous because the parser refuses
  // a level or a time of 0. The fourth case shows that a time and a frame count may be given
  // together.
  for (const Case& c : {Case{{}, 0, 0}, Case{{"--level", "1"}, 1, 0}, Case{{"--level", "12", "--seconds", "60"}, 12, 60},
                        Case{{"--seconds", "0.5", "--frames", "10"}, 0, 0.5}, Case{{"--seconds", "90"}, 0, 90}}) {
    std::string error;
    auto line = ParseCommandLine(c.args, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->level, c.level);
    EXPECT_DOUBLE_EQ(line->seconds, c.seconds);
  }
}

TEST(CommandLine, TakesTheBotsProfileAndLevels) {
  struct Case {
    std::vector<std::string> args;
    BotProfile bot;
    int levels;
    bool replay = false;
  };
  for (const Case& c : {Case{{"--autoplay"}, BotProfile::Autoplay, 0},
                        Case{{"--bot", "casual"}, BotProfile::Casual, 0},
                        Case{{"--bot", "skilled", "--levels", "30"}, BotProfile::Skilled, 30},
                        Case{{"--bot", "skilled", "--levels", "100", "--replay"}, BotProfile::Skilled, 100, true},
                        Case{{"--autoplay", "--levels", "2"}, BotProfile::Autoplay, 2}}) {
    // The bot's options are refused without --headless and a level, so each case is appended to
    // these three arguments.
    std::vector<std::string> args{"--headless", "--level", "1"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string error;
    auto line = ParseCommandLine(args, error);
    ASSERT_TRUE(line) << error;
    // Choosing a profile with --bot also turns autoplay on, so one flag tells whether a bot plays
    // and the profile tells which.
    EXPECT_TRUE(line->autoplay);
    EXPECT_EQ(line->bot, c.bot);
    EXPECT_EQ(line->levels, c.levels);
    EXPECT_EQ(line->replay, c.replay);
  }
}

struct Outcome {
  // Stays -1 when the process could not be started or did not exit normally, so it can't be
  // mistaken for a real exit code.
  int code = -1;
  std::string stderrText;
};

// Runs the game with a home of its own, so a fallback to the user's data folder
// would land where the test can see it.
Outcome RunGame(const Testing::TempDir& home, const std::string& options) {
  // The order of the redirections matters: stderr is first pointed at the pipe and only then is
  // stdout discarded. The other way round both would vanish. The data folder variable is set to
  // empty for this one command, so a value from the tester's shell has no effect, and the quotes
  // keep paths with spaces whole.
  const std::string command = "cd \"" + home.Path().string() + "\" && HOME=\"" + home.Path().string() +
                              "\" XDG_DATA_HOME=\"" + home.Path().string() + "\" PLUMEWARD_DATA_DIR= \"" +
                              PLUMEWARD_BINARY + "\" " + options + " 2>&1 >/dev/null";
  Outcome out;
  // The command goes through a shell, so quotes and substitutions inside the options are resolved
  // there, and tests rely on that to pass empty or multi-line values.
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[512];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.stderrText.append(buffer, n);
  // The pipe has been read to its end by now, so the child can't be stuck on a full one. The
  // result is a wait status and not the exit code itself, hence the macros on the next line.
  const int status = pclose(pipe);
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

TEST(CommandLineBinary, EmptyValuesExitTwoWithOneLineAndTouchNothing) {
  // One frame keeps the run short should the empty value be accepted after all.
  for (const char* options : {"--headless --frames 1 --data-dir ''", "--headless --frames 1 --screenshot ''"}) {
    Testing::TempDir home;
    const Outcome out = RunGame(home, options);
    EXPECT_EQ(out.code, 2) << options;
    // This has to come before the next check: on empty text find gives npos and size() - 1 wraps
    // to the same value, so the two would match.
    ASSERT_FALSE(out.stderrText.empty()) << options;
    // The first newline must also be the last character. For "ab\n" both sides are 2; with a
    // second line the first newline comes earlier and the check fails.
    EXPECT_EQ(out.stderrText.find('\n'), out.stderrText.size() - 1) << out.stderrText;
    EXPECT_TRUE(home.Entries().empty()) << options;
  }
}

TEST(CommandLineBinary, AValueWithANewlineIsPrintedOnOneLine) {
  Testing::TempDir home;
  // The shell's printf turns the escape into a real newline, and the double quotes keep the result
  // a single argument. The output expected below has a backslash and an n in its place.
  const Outcome out = RunGame(home, "--frames \"$(printf '12\\nfake: line')\"");
  EXPECT_EQ(out.code, 2);
  EXPECT_EQ(out.stderrText, "plumeward: --frames needs a number of frames, not '12\\nfake: line'\n");
}

TEST(CommandLineBinary, ALevelPastTheLastExitsTwoWithOneLineAndTouchesNothing) {
  Testing::TempDir home;
  const Outcome out = RunGame(home, "--headless --level 999");
  EXPECT_EQ(out.code, 2);
  EXPECT_EQ(out.stderrText.find('\n'), out.stderrText.size() - 1) << out.stderrText;
  // The message is matched in two parts so that the number of the last level between them isn't
  // fixed here.
  EXPECT_NE(out.stderrText.find("--level needs a level from 1 to "), std::string::npos) << out.stderrText;
  EXPECT_NE(out.stderrText.find("not '999'"), std::string::npos) << out.stderrText;
  EXPECT_TRUE(home.Entries().empty());
}

// With --verbose the log tells each scene as it loads.
TEST(CommandLineBinary, TheSceneOptionPicksTheFirstScreenAfterLoading) {
  struct Case {
    const char* options;
    const char* shown;
    const char* notShown;
  };
  for (const Case& c : {Case{"--scene Menu --frames 200", "scene Menu loaded", "scene Gameplay loaded"},
                        Case{"--scene Gameplay --seconds 2", "scene Gameplay loaded", "scene Menu loaded"}}) {
    Testing::TempDir home;
    const Outcome out = RunGame(home, std::string("--headless --verbose --data-dir \"") + home.Path().string() +
                                          "/data\" " + c.options);
    EXPECT_EQ(out.code, 0) << c.options << "\n" << out.stderrText;
    EXPECT_NE(out.stderrText.find(c.shown), std::string::npos) << c.options << "\n" << out.stderrText;
    // The other scene must be absent from the whole log, so passing through it on the way to the
    // chosen one would fail too.
    EXPECT_EQ(out.stderrText.find(c.notShown), std::string::npos) << c.options;
  }
}

// The game time where the run stopped, from its --verbose line; -1 without one.
double StoppedAt(const std::string& log) {
  const std::string mark = "s of game time";
  const size_t end = log.find(mark);
  // Searches backwards from the mark, so an earlier " at " elsewhere in the log is not picked up.
  const size_t start = end == std::string::npos ? end : log.rfind(" at ", end);
  // In " at 40 s of game time" start is 0 and end is 7: the number begins at 4, and a length of 7
  // - 0 - 5 = 2 takes "40" without the space. A log without the mark gives -1, which fails a check
  // for a minimum time.
  return start == std::string::npos ? -1 : std::stod(log.substr(start + 4, end - start - 5));
}

// The bot wins the first level in about half a minute: a run told to play 40
// seconds goes on past the win (its summary tells when it came), so its
// picture is of the 40th second.
TEST(CommandLineBinary, AGameTimeIsPlayedOutPastTheOutcome) {
  Testing::TempDir home;
  // Both streams: the summary is printed, the stop is logged.
  const std::string command = "\"" + std::string(PLUMEWARD_BINARY) +
                              "\" --headless --verbose --autoplay --level 1 --seed 5 --seconds 40 --data-dir \"" +
                              home.Path().string() + "/data\" 2>&1";
  Outcome run;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[512];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.stderrText.append(buffer, n);
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << run.stderrText;
  // The search needs compact JSON with seconds directly after won, so reordering those keys in the
  // summary would break it. A lost level doesn't match either.
  const std::string wonAt = "\"won\":true,\"seconds\":";
  const size_t won = run.stderrText.find(wonAt);
  ASSERT_NE(won, std::string::npos) << run.stderrText;
  // std::stod stops at the comma after the number, so the rest of the log can stay in the string.
  EXPECT_LT(std::stod(run.stderrText.substr(won + wonAt.size())), 40);
  // Together with the check above this shows that the run went on: the win came before 40 seconds
  // and the stop did not.
  EXPECT_GE(StoppedAt(run.stderrText), 40) << run.stderrText;
}

}  // namespace
}  // namespace Tavrin::Plumeward
