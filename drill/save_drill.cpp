// The crash drill: runs the headless game on data folders, counting a kill and
// saving every frame (--drill 1), and kills it with SIGKILL at random moments;
// after each kill it checks what the store holds and what the next start makes
// of it. A first run starts every few kills, so the first-run grant is killed
// into as often as later saves. Several folders are drilled side by side.
//
//   save_drill --game PATH [--kills N] [--lanes N] [--seed S] [--round N] [--verbose]
//
// Exit 0 when no kill lost anything; the summary line gives the counts.
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ChildRun.h"
#include "StoreCheck.h"
#include "Verdict.h"
#include "data/GameCatalogue.h"
#include "data/Quest.h"
#include "data/assets/AssetFile.h"
#include "engine/json/Json.h"

namespace Tavrin::Drill {
namespace {

namespace fs = std::filesystem;

struct Options {
  std::string game;
  int kills = 300;
  int lanes = 4;
  unsigned long long seed = 1;
  int round = 3;  // kills per data folder: the first lands in a first run
  bool verbose = false;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const auto number = [&](auto& out) {
      if (i + 1 >= argc) return false;
      const std::string v = argv[++i];
      const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
      return ec == std::errc() && end == v.data() + v.size();
    };
    if (a == "--game" && i + 1 < argc) {
      options.game = argv[++i];
    } else if (a == "--kills") {
      if (!number(options.kills) || options.kills < 1) return false;
    } else if (a == "--lanes") {
      if (!number(options.lanes) || options.lanes < 1) return false;
    } else if (a == "--seed") {
      if (!number(options.seed)) return false;
    } else if (a == "--round") {
      if (!number(options.round) || options.round < 1) return false;
    } else if (a == "--verbose") {
      options.verbose = true;
    } else {
      return false;
    }
  }
  return !options.game.empty();
}

std::vector<std::string> GameLine(const std::string& game, const fs::path& folder, int seed) {
  return {game,           "--headless", "--frames", "1000000000",           "--drill",
          "1",            "--seed",     std::to_string(seed), "--data-dir", folder.string()};
}

struct Tally {
  int kills = 0, byWrites = 0, inFirstRun = 0, waitedOut = 0, lost = 0, failedRuns = 0;
  std::map<Loss, int> losses;
};

struct Drill {
  const Options& options;
  Plumeward::GameCatalogue& catalogue;
  const CommittedRecords& committed;
  fs::path work;
  Micros timeFrom;   // timed kills fall from here
  Micros timeSpan;   // over this long
  std::mutex shared;  // the in-process start-up and the report

  static constexpr Micros kLimit{20'000'000};

  // Kills number `lane`, `lane` + lanes, ... each in one of the lane's folders.
  Tally RunLane(int lane) {
    Tally tally;
    std::mt19937_64 random(options.seed * 1000003ULL + static_cast<unsigned long long>(lane));
    fs::path folder;
    FolderHistory seen;
    int rounds = 0;
    for (int kill = lane; kill < options.kills; kill += options.lanes) {
      if (tally.kills % options.round == 0) {
        folder = work / ("lane-" + std::to_string(lane) + "-round-" + std::to_string(rounds++));
        fs::create_directories(folder);
        seen = {};
      }
      ++tally.kills;
      if (!seen.firstRunDone) ++tally.inFirstRun;
      KillMoment moment;
      if (random() % 2 == 0) {
        moment.afterWrites = 1 + static_cast<int>(random() % 80);
        ++tally.byWrites;
      } else {
        moment.afterTime =
            timeFrom + Micros(static_cast<long long>(random() % static_cast<unsigned long long>(timeSpan.count())));
      }
      const ChildOutcome outcome = RunAndKill(GameLine(options.game, folder, kill + 1), folder, moment, kLimit);
      if (!outcome.started || !outcome.killed) {
        const std::lock_guard lock(shared);
        std::fprintf(stderr, "save drill: kill %d: the game ended on its own (exit %d)\n", kill + 1,
                     outcome.exitCode);
        ++tally.failedRuns;
        continue;
      }
      if (moment.afterWrites > 0 && outcome.writesSeen < moment.afterWrites) ++tally.waitedOut;
      const std::lock_guard lock(shared);
      const StoreState state = ReadAfterKill(folder, work / ("scratch-" + std::to_string(lane)), catalogue);
      const Loss loss = Judge(state, committed, seen);
      if (loss == Loss::None) continue;
      ++tally.lost;
      ++tally.losses[loss];
      Report(kill + 1, moment, loss, state, folder);
      // A lost first run leaves the folder in a state later kills would only repeat.
      seen = {};
      fs::remove_all(folder);
      fs::create_directories(folder);
    }
    return tally;
  }

  void Report(int kill, const KillMoment& moment, Loss loss, const StoreState& state, const fs::path& folder) {
    const fs::path kept = work / ("lost-" + std::to_string(kill));
    fs::copy(folder, kept);
    std::fprintf(stderr, "save drill: kill %d (%s %lld): %s; the folder is kept in %s\n", kill,
                 moment.afterWrites > 0 ? "after write" : "after µs",
                 static_cast<long long>(moment.afterWrites > 0 ? moment.afterWrites : moment.afterTime.count()),
                 Describe(loss), kept.c_str());
    if (!options.verbose) return;
    const std::string flag = state.firstTimeFlag ? std::to_string(*state.firstTimeFlag) : "(none)";
    std::fprintf(stderr, "  stored: %s\n  flag: %s\n  next start: %s\n%s",
                 state.storedRecord ? state.storedRecord->c_str() : "(none)", flag.c_str(),
                 state.nextStartRecord.c_str(), state.log.c_str());
  }
};

int Run(const Options& options) {
  std::string error;
  auto catalogue = Plumeward::GameCatalogue::Load(Plumeward::AssetDataDirectory(), error);
  if (!catalogue) {
    std::fprintf(stderr, "save drill: the authored data does not load:\n%s\n", error.c_str());
    return 2;
  }
  const fs::path work = fs::temp_directory_path() /
                        ("plumeward-drill-" + std::to_string(getpid()) + "-" + std::to_string(options.seed));
  fs::remove_all(work);
  fs::create_directories(work);

  // The record a clean first run commits: every later one is it plus kills.
  const StoreState fresh = ReadAfterKill(work / "none", work / "scratch", *catalogue);
  Plumeward::UserDataFields grant;
  if (!Engine::Json::FromJsonText(fresh.nextStartRecord, grant, &error) ||
      grant.coin != catalogue->gameConfig.startingCoin || grant.chests.size() != 1) {
    std::fprintf(stderr, "save drill: a first start does not make the grant: %s\n", fresh.nextStartRecord.c_str());
    return 2;
  }
  std::vector<size_t> killQuests;
  for (size_t i = 0; i < catalogue->quests.quests.size(); ++i)
    if (catalogue->quests.quests[i].type == Plumeward::QuestType::EnemyKill) killQuests.push_back(i);
  if (killQuests.empty()) {
    std::fprintf(stderr, "save drill: quests.json has no EnemyKill quest; the drill's saves would change nothing\n");
    return 2;
  }
  std::vector<std::string> boosterActions;
  for (const auto& booster : catalogue->boosters.boosters) boosterActions.push_back(booster.actionName);
  const CommittedRecords committed(fresh.nextStartRecord, killQuests, std::move(boosterActions));

  // When a fresh run writes first, so that timed kills cover its start-up.
  fs::create_directories(work / "calibration");
  const ChildOutcome calibration =
      RunAndKill(GameLine(options.game, work / "calibration", 0), work / "calibration", {40, {}}, Drill::kLimit);
  if (!calibration.started || !calibration.killed || calibration.firstWrite.count() < 0) {
    std::fprintf(stderr, "save drill: the game does not run and save (%s, exit %d)\n", options.game.c_str(),
                 calibration.exitCode);
    return 2;
  }

  // Timed kills start late in the start-up (the store is opened early) and
  // reach over the grant into the saves.
  const Micros spanStart = calibration.firstWrite * 3 / 4;
  if (options.verbose)
    std::fprintf(stderr, "save drill: a fresh run writes first after %lld µs, its 40th write after %lld µs\n",
                 static_cast<long long>(calibration.firstWrite.count()),
                 static_cast<long long>(calibration.lastWrite.count()));
  Drill drill{options, *catalogue, committed, work, spanStart, calibration.lastWrite - spanStart, {}};
  std::vector<Tally> tallies(static_cast<size_t>(options.lanes));
  std::vector<std::thread> lanes;
  for (int lane = 0; lane < options.lanes; ++lane)
    lanes.emplace_back([&drill, &tallies, lane] { tallies[static_cast<size_t>(lane)] = drill.RunLane(lane); });
  for (auto& lane : lanes) lane.join();

  Tally total;
  for (const Tally& t : tallies) {
    total.kills += t.kills;
    total.byWrites += t.byWrites;
    total.inFirstRun += t.inFirstRun;
    total.waitedOut += t.waitedOut;
    total.lost += t.lost;
    total.failedRuns += t.failedRuns;
    for (const auto& [loss, count] : t.losses) total.losses[loss] += count;
  }
  std::printf("save drill: %d kills (%d after a write, %d in a first run, %d waited out), %d lost\n", total.kills,
              total.byWrites, total.inFirstRun, total.waitedOut, total.lost);
  for (const auto& [loss, count] : total.losses) std::printf("  %d: %s\n", count, Describe(loss));
  const bool clean = total.lost == 0 && total.failedRuns == 0;
  if (clean) fs::remove_all(work);
  return clean ? 0 : 1;
}

}  // namespace
}  // namespace Tavrin::Drill

int main(int argc, char** argv) {
  Tavrin::Drill::Options options;
  if (!Tavrin::Drill::ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: save_drill --game PATH [--kills N] [--lanes N] [--seed S] [--round N] [--verbose]\n");
    return 2;
  }
  return Tavrin::Drill::Run(options);
}
