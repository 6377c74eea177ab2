/*
 * Reads the arguments in one pass from left to right, then checks how the options fit together.
 * Inside the loop a branch checks its own value; the rules between options wait until the loop
 * ends, so the order on the command line does not matter. The value helpers share the loop's index
 * and write the error line themselves, and the first problem ends the parse with nullopt. An
 * option given twice keeps its last value.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace Tavrin::Plumeward {
namespace {

// The whole text must be the number: "12abc" stops at "abc" and is refused, as are an empty text,
// a leading space and a leading plus. In such a partial match out has already been written, so a
// caller must drop it when the result is false.
template <class N>
bool ParseNumber(const std::string& text, N& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars reads "inf" and "nan" as numbers. A nan would also slip past a lower bound, since
  // comparing it with anything is false.
  if constexpr (std::is_floating_point_v<N>)
    if (!std::isfinite(out)) return false;
  return ec == std::errc() && ptr == text.data() + text.size();
}

// "WxH", each side from 2 to 8192 pixels (a screenshot is half of it, at least one pixel).
bool ParseScreenSize(const std::string& text, int& width, int& height) {
  // The split is at the first x, so "1080x19x20" leaves "19x20" for the height, which ParseNumber
  // refuses.
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
  constexpr int kLeast = 2, kMost = 8192;
  if (w < kLeast || h < kLeast || w > kMost || h > kMost) return false;
  // The caller's sizes change only once both sides have passed.
  width = w, height = h;
  return true;
}

// A value echoed in an error: control characters are spelt out, so a newline in
// an argument cannot split the report or forge a line of its own.
std::string Quoted(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "'";
  // Read as unsigned, bytes from 0x80 up stay above 0x20 and pass through unchanged, so UTF-8 text
  // survives. With a signed char they would be negative and be taken for control characters.
  for (unsigned char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      // The high half of the byte comes first, then the low half: 0x1B is written as \x1b.
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "'";
}

}  // namespace

const char* CommandLineUsage() {
  // The text is kept by hand beside the parser's branches, so a new option needs an entry in both.
  return "usage: plumeward [options]\n"
         "  --headless         no window and no audio device; fixed 1/60 s frames, as fast as possible\n"
         "  --frames N         stop after N frames\n"
         "  --seed S           seed the engine random source (a whole number)\n"
         "  --data-dir DIR     where the preference store lives (also PLUMEWARD_DATA_DIR)\n"
         "  --screenshot FILE  write a PNG of the last frame (offscreen when headless)\n"
         "  --verbose          print information lines of the log\n"
         "  --demo             the dialog and widget demo screen instead of the game\n"
         "  --drill N          every N frames count an enemy kill and save the record (crash drill)\n"
         "  --level N          start level N (1 is the first) at once, skipping the menu\n"
         "  --scene NAME       the first screen after loading: Menu (the main screen) or Gameplay (the current level)\n"
         "  --seconds S        stop after S seconds of game time (with --frames, whichever comes first)\n"
         "  --screen WxH       with --headless: the screen's size in pixels (default 1080x1920; the screenshot is half)\n"
         "  --autoplay         with --headless and --level N: a bot plays the level, then prints one JSON line\n"
         "  --bot PROFILE      the bot as a casual or a skilled player (implies --autoplay)\n"
         "  --levels K         the bot plays K levels in a row from --level N, one JSON line each\n"
         "  --replay           with --levels and --bot skilled: after the last level, start again from level 1\n"
         "  --ads MODE         the simulated ad network: on, fail (every ad load fails) or off;\n"
         "                     on in a window and off headless when not given\n"
         "  --help             this text\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like and moves the index past it, so it is not
    // read again as an option. In "--frames --verbose" the second word is the value, and is
    // refused as a number. The reference a still names the option after the move.
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = "plumeward: " + a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    // An empty folder or file name is a script's unset variable, not a choice:
    // the folder would fall back to the player's real save.
    auto nonEmptyValue = [&](const char* what) -> const std::string* {
      const std::string* v = value(what);
      // A null here means the value was missing and the error is already set, so it is passed on
      // as it is.
      if (v && v->empty()) {
        error = "plumeward: " + a + " needs " + what + ", not an empty text";
        return nullptr;
      }
      return v;
    };
    // A number of at least `least`; `expected` names it in the error.
    auto numberValue = [&](const char* what, const char* expected, auto& out, auto least) {
      const std::string* v = value(what);
      if (!v) return false;
      // The bound has the type the caller gives it, and least itself is accepted.
      if (!ParseNumber(*v, out) || out < least) {
        error = "plumeward: " + a + " needs " + expected + ", not " + Quoted(*v);
        return false;
      }
      return true;
    };
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--verbose") {
      cl.verbose = true;
    } else if (a == "--demo") {
      cl.demo = true;
    } else if (a == "--autoplay") {
      cl.autoplay = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--frames") {
      // 0 is accepted, but -1 is not: running without a limit is asked for by leaving the option
      // out.
      if (!numberValue("a number of frames", "a number of frames", cl.frames, 0)) return std::nullopt;
    } else if (a == "--seed") {
      // Parsed into a local because the field is optional: a seed of 0 is a choice, distinct from
      // no seed. The bound 0ULL keeps the comparison unsigned.
      unsigned long long seed = 0;
      if (!numberValue("a whole number", "a whole number", seed, 0ULL)) return std::nullopt;
      cl.seed = seed;
    } else if (a == "--drill") {
      if (!numberValue("a number of frames", "a number of frames above 0", cl.drillEvery, 1)) return std::nullopt;
    } else if (a == "--level") {
      if (!numberValue("a level number", "a level number from 1", cl.level, 1)) return std::nullopt;
    } else if (a == "--replay") {
      cl.replay = true;
    } else if (a == "--levels") {
      if (!numberValue("a number of levels", "a number of levels from 1", cl.levels, 1)) return std::nullopt;
    } else if (a == "--bot") {
      const std::string* v = value("a profile");
      if (!v) return std::nullopt;
      const auto profile = ProfileNamed(*v);
      if (!profile) {
        error = "plumeward: --bot needs casual or skilled, not " + Quoted(*v);
        return std::nullopt;
      }
      cl.bot = *profile;
      // Setting this makes the bot's checks after the loop cover --bot as well.
      cl.autoplay = true;
    } else if (a == "--seconds") {
      // The bound is the smallest double above zero, which turns "at least" into "above 0": 0 is
      // refused and 0.001 passes.
      if (!numberValue("a number of seconds", "a number of seconds above 0", cl.seconds, std::nextafter(0.0, 1.0))) return std::nullopt;
    } else if (a == "--data-dir") {
      const std::string* v = nonEmptyValue("a folder");
      if (!v) return std::nullopt;
      cl.dataDir = *v;
    } else if (a == "--scene") {
      const std::string* v = value("a scene name");
      if (!v) return std::nullopt;
      if (*v != "Menu" && *v != "Gameplay") {
        error = "plumeward: --scene needs Menu or Gameplay, not " + Quoted(*v);
        return std::nullopt;
      }
      cl.scene = *v;
    } else if (a == "--screen") {
      const std::string* v = value("a size such as 1080x1920");
      if (!v) return std::nullopt;
      if (!ParseScreenSize(*v, cl.screenWidth, cl.screenHeight)) {
        error = "plumeward: --screen needs a size such as 1080x1920 (each side 2 to 8192), not " + Quoted(*v);
        return std::nullopt;
      }
    } else if (a == "--ads") {
      const std::string* v = value("on, fail or off");
      if (!v) return std::nullopt;
      // Default cannot be asked for by name; it stays only when the option is not given.
      if (*v == "on") cl.ads = AdsMode::On;
      else if (*v == "fail") cl.ads = AdsMode::Fail;
      else if (*v == "off") cl.ads = AdsMode::Off;
      else {
        error = "plumeward: --ads needs on, fail or off, not " + Quoted(*v);
        return std::nullopt;
      }
    } else if (a == "--screenshot") {
      const std::string* v = nonEmptyValue("a file name");
      if (!v) return std::nullopt;
      cl.screenshot = *v;
    } else {
      error = "plumeward: unknown option " + Quoted(a) + " (try --help)";
      return std::nullopt;
    }
  }
  if (cl.scene == "Menu" && cl.level > 0) {
    error = "plumeward: --level N starts the Gameplay scene, not --scene Menu";
    return std::nullopt;
  }
  // The width alone tells whether a size was given, as ParseScreenSize sets both sides or neither.
  if (cl.screenWidth > 0 && !cl.headless) {
    error = "plumeward: --screen needs --headless (a window takes its own size)";
    return std::nullopt;
  }
  // The bot works neither the menu nor a window's own input.
  if (cl.autoplay && (cl.level <= 0 || !cl.headless)) {
    // --bot sets autoplay too, so the profile decides which option the message names.
    error = cl.bot == BotProfile::Autoplay ? "plumeward: --autoplay needs --headless and --level N"
                                           : "plumeward: --bot needs --headless and --level N";
    return std::nullopt;
  }
  // From here on autoplay also means a level and a headless run, so --levels needs no test of its
  // own for them.
  if (cl.levels > 0 && !cl.autoplay) {
    error = "plumeward: --levels needs the bot (--autoplay or --bot)";
    return std::nullopt;
  }
  // Only the skilled bot walks the main screen, where the campaign starts again.
  if (cl.replay && (cl.levels <= 0 || cl.bot != BotProfile::Skilled)) {
    error = "plumeward: --replay needs --levels and --bot skilled";
    return std::nullopt;
  }
  return cl;
}

std::string LevelOutOfRange(int level, int levelCount) {
  // The numbers come from std::to_string and hold no control characters, so they are quoted
  // without Quoted.
  return "plumeward: --level needs a level from 1 to " + std::to_string(levelCount) + ", not '" +
         std::to_string(level) + "'";
}

}  // namespace Tavrin::Plumeward
