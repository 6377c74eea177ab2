#pragma once
// One run of the game binary on a data folder, killed with SIGKILL at a chosen
// moment: right after its n-th write into the folder (seen through inotify, so
// the kill lands between two writes of the store), or after a delay.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace Tavrin::Drill {

using Micros = std::chrono::microseconds;

struct KillMoment {
  int afterWrites = 0;  // 0: kill by time
  Micros afterTime{0};
};

struct ChildOutcome {
  bool started = false;   // false: the program could not be run
  bool killed = false;    // false: it ended on its own before the moment came
  int exitCode = -1;      // when it ended on its own
  int writesSeen = 0;     // write calls into the folder before the kill
  Micros firstWrite{-1};  // from the start to the first write; -1 without one
  Micros lastWrite{-1};   // from the start to the last write seen
};

// Runs `argv` (the program first) with its output discarded, watching `folder`,
// which must exist. Past `limit` the run is killed whatever the moment says.
ChildOutcome RunAndKill(const std::vector<std::string>& argv, const std::filesystem::path& folder,
                        const KillMoment& moment, Micros limit);

}  // namespace Tavrin::Drill
