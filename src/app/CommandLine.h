#pragma once
// The game binary's options. Kept stable: tests, benchmarks and tools drive
// the game through them.
#include <optional>
#include <string>
#include <vector>

#include "app/BotProfile.h"

namespace Tavrin::Plumeward {

// The simulated ad network: On (ads as a player gets them), Fail (every load
// fails, to try the failure paths by hand) or Off (no network). Not given: on
// in a window, off headless, where nobody closes an ad.
enum class AdsMode { Default, On, Fail, Off };

struct CommandLine {
  bool headless = false;
  long long frames = -1;  // -1: until the window closes
  std::optional<unsigned long long> seed;
  std::string dataDir;  // not given: PLUMEWARD_DATA_DIR, else the user's data folder
  std::string screenshot;
  bool verbose = false;
  bool demo = false;  // the dialog and widget demo screen instead of the game
  int drillEvery = 0;  // every N frames count a kill and save the record (crash drill); 0: off
  int level = 0;  // 1-based: start the gameplay scene on that level, skipping the menu; 0: the menu
  // The first scene after loading: "Menu" or "Gameplay" (the record's current
  // level); empty: the menu, or the gameplay scene with --level.
  std::string scene;
  double seconds = 0;  // above 0: stop after that much game time (with --frames, whichever comes first)
  AdsMode ads = AdsMode::Default;
  bool autoplay = false;  // a bot plays --level headless through the pointer, then prints a JSON line
  BotProfile bot = BotProfile::Autoplay;  // --bot casual|skilled, which implies --autoplay
  // Above 0: the bot plays that many levels in a row, through the level-end
  // dialogs; 0: one level, the run ending at its outcome.
  int levels = 0;
  // With --levels and the skilled bot: past the last level the bot starts the
  // campaign again from level 1 on the same record, so a run can play more
  // levels than the game has (the soak); otherwise the run ends there.
  bool replay = false;
  // Headless: the screen's size in pixels (the screenshot is half of it); 0: 1080 x 1920.
  int screenWidth = 0, screenHeight = 0;
  bool help = false;
};

// Parses argv; on a wrong option returns nullopt and sets error to one line
// (values echoed with their control characters escaped). An empty --data-dir or
// --screenshot is wrong, and so are a --level or --seconds of 0 or less, and
// --autoplay (or --bot) without --headless and --level, a --bot other than
// casual or skilled, a --levels below 1 or without the bot, --replay without
// --levels or the skilled bot, a --scene other
// than Menu or Gameplay, an --ads other than on, fail or off, --scene Menu
// with --level, and a --screen that is not WxH (each 2 to 8192) or without
// --headless. The
// parser does not know the levels: the caller refuses a level past the last
// one with LevelOutOfRange.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* CommandLineUsage();
// The one-line refusal of --level `level` when the game has `levelCount` levels.
std::string LevelOutOfRange(int level, int levelCount);

}  // namespace Tavrin::Plumeward
