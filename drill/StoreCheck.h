#pragma once
// What a killed run left in its data folder, read as the next start would read
// it: the SQLite file's own integrity check, the two keys as stored, and the
// record the game's start-up makes of them (run in this process, on a copy, so
// the folder stays as the kill left it).
#include <filesystem>
#include <optional>
#include <string>

namespace Tavrin::Plumeward {
class GameCatalogue;
}

namespace Tavrin::Drill {

struct StoreState {
  bool opened = false;        // the game's store opened the file
  std::string integrity;      // PRAGMA integrity_check's first row ("ok")
  std::optional<std::string> storedRecord;  // "GameData" as stored
  bool recordReads = false;   // it reads as a player record
  std::optional<int> firstTimeFlag;  // "IsFirstTime" as stored
  std::string nextStartRecord;  // the record once the start-up ran, as written
  std::string log;            // warnings and errors of the reading and the start-up
};

// Reads the store of `folder` from a copy made in `scratch` (emptied first).
StoreState ReadAfterKill(const std::filesystem::path& folder, const std::filesystem::path& scratch,
                         Plumeward::GameCatalogue& catalogue);

}  // namespace Tavrin::Drill
