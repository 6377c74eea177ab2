#include "app/CommandLine.h"

#include <charconv>

namespace Tavrin::Plumeward {
namespace {

template <class N>
bool ParseNumber(const std::string& text, N& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

const char* CommandLineUsage() {
  return "usage: plumeward [options]\n"
         "  --headless         no window and no audio device; fixed 1/60 s frames, as fast as possible\n"
         "  --frames N         stop after N frames\n"
         "  --seed S           seed the engine random source (a whole number)\n"
         "  --data-dir DIR     where the preference store lives (also PLUMEWARD_DATA_DIR)\n"
         "  --screenshot FILE  write a PNG of the last frame (offscreen when headless)\n"
         "  --verbose          print information lines of the log\n"
         "  --demo             the dialog and widget demo screen instead of the game\n"
         "  --help             this text\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = "plumeward: " + a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--verbose") {
      cl.verbose = true;
    } else if (a == "--demo") {
      cl.demo = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--frames") {
      const std::string* v = value("a number of frames");
      if (!v) return std::nullopt;
      if (!ParseNumber(*v, cl.frames) || cl.frames < 0) {
        error = "plumeward: --frames needs a number of frames, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      const std::string* v = value("a whole number");
      if (!v) return std::nullopt;
      unsigned long long s = 0;
      if (!ParseNumber(*v, s)) {
        error = "plumeward: --seed needs a whole number, not '" + *v + "'";
        return std::nullopt;
      }
      cl.seed = s;
    } else if (a == "--data-dir") {
      const std::string* v = value("a folder");
      if (!v) return std::nullopt;
      cl.dataDir = *v;
    } else if (a == "--screenshot") {
      const std::string* v = value("a file name");
      if (!v) return std::nullopt;
      cl.screenshot = *v;
    } else {
      error = "plumeward: unknown option '" + a + "' (try --help)";
      return std::nullopt;
    }
  }
  return cl;
}

}  // namespace Tavrin::Plumeward
