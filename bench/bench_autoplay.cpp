// Headless autoplay speed: how many seconds of game time the real game plays
// per second of wall time, with the bot at the pointer, on levels 1, 10 and 30
// of a fresh record. Each run is the game binary itself, until the level's
// outcome:
//   plumeward --headless --level N --autoplay --seed S --data-dir <empty> [extra]
// The game time is the "seconds" of the level's summary line. Start-up (data,
// record, scenes) is timed apart, by a run of the same level stopped after its
// first frames, and taken off, so the figure is the play alone; the whole run's
// figure is printed beside it. Medians over the seeds; the machine is shared
// and noisy, so the load average is printed too.
//
// Usage: bench_autoplay [--rounds=N] [-- extra game options, e.g. --bot skilled]
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FrameRounds.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLevels[] = {1, 10, 30};
constexpr const char* kStartUpFrames = "10";  // the loading screen, the data and the level built

struct Run {
  double wallSeconds = 0;
  std::string output;
};

// The game with `options` on a data folder of its own; null when it did not exit with 0.
std::optional<Run> RunGame(const std::vector<std::string>& options) {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("plumeward-bench-autoplay-" + std::to_string(getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  std::string command = std::string("\"") + PLUMEWARD_BINARY + "\" --headless --data-dir \"" + data.string() + "\"";
  for (const std::string& option : options) command += " '" + option + "'";
  command += " 2>/dev/null";
  Run run;
  const auto start = Clock::now();
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  fs::remove_all(data);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "bench_autoplay: the game failed (status %d): %s\n", status, command.c_str());
    return std::nullopt;
  }
  return run;
}

// The number after "key": in the last summary line of `output`; null without one.
std::optional<double> SummaryNumber(const std::string& output, std::string_view key) {
  const std::string quoted = "\"" + std::string(key) + "\":";
  const size_t at = output.rfind(quoted);
  if (at == std::string::npos) return std::nullopt;
  return std::strtod(output.c_str() + at + quoted.size(), nullptr);
}

std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return one.empty() ? "unknown" : one + " " + five + " " + fifteen;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 3;
  std::vector<std::string> extra;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--") {
      extra.assign(argv + i + 1, argv + argc);
      break;
    }
    if (a.starts_with("--rounds=") && (rounds = std::atoi(argv[i] + 9)) > 0) continue;
    std::fprintf(stderr, "bad option '%s' (use [--rounds=N] [-- game options])\n", argv[i]);
    return 2;
  }
  std::printf("bench_autoplay: game seconds per wall second of the headless game with the bot, until the outcome; "
              "median of %d seeds; load average %s\n", rounds, LoadAverage().c_str());
  for (const int level : kLevels) {
    std::vector<double> play, whole, gameSeconds, startUp;
    int won = 0;
    for (int seed = 1; seed <= rounds; ++seed) {
      std::vector<std::string> options = {"--level", std::to_string(level), "--seed", std::to_string(seed)};
      const auto first = RunGame([&] {
        auto o = options;
        o.insert(o.end(), {"--frames", kStartUpFrames});
        return o;
      }());
      options.push_back("--autoplay");
      options.insert(options.end(), extra.begin(), extra.end());
      const auto played = RunGame(options);
      if (!first || !played) return 1;
      const auto seconds = SummaryNumber(played->output, "seconds");
      if (!seconds) {
        std::fprintf(stderr, "bench_autoplay: level %d, seed %d: no summary line\n", level, seed);
        return 1;
      }
      won += played->output.find("\"won\":true") != std::string::npos;
      gameSeconds.push_back(*seconds);
      startUp.push_back(first->wallSeconds);
      whole.push_back(*seconds / played->wallSeconds);
      play.push_back(*seconds / std::max(1e-3, played->wallSeconds - first->wallSeconds));
    }
    using Tavrin::Bench::Median;
    std::printf("  level %2d: %6.0f game s per wall s of play (%4.0f with start-up); %5.1f s of game time, "
                "start-up %.2f s; won %d of %d\n",
                level, Median(play), Median(whole), Median(gameSeconds), Median(startUp), won, rounds);
  }
  return 0;
}
