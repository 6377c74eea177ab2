/*
 * Examines the store a killed run left behind, working on a copy so the original folder stays as
 * it was. The copy is checked for integrity, its saved record and first-run flag are read, and
 * then the game's data managers are started on it to see which record the next start would hold.
 * That order matters, as the start-up may write to the store. Warnings logged on the way are
 * gathered in the result.
 */
#include "StoreCheck.h"

#include <sqlite3.h>

#include "data/DataGroup.h"
#include "data/GameCatalogue.h"
#include "data/UserDataHandler.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "foundation/ActionEventDispatcher.h"

namespace Tavrin::Drill {
namespace {

namespace fs = std::filesystem;
using namespace Engine;

constexpr const char* kStoreFile = "plumeward.db";

std::string IntegrityCheck(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string result;
  // Opened for writing because SQLite may have to roll back a hot journal before it can read.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    result = std::string("cannot open: ") + sqlite3_errmsg(db);
  } else {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    else
      result = std::string("cannot check: ") + sqlite3_errmsg(db);
    // Must precede the close, which refuses while a statement is open; a null statement is
    // accepted.
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return result;
}

// The kept managers of the data scene, started for one frame: the start-up
// loads the record, or makes the first-run grant.
std::string RunStartUp(Plumeward::GameCatalogue& catalogue) {
  Application app;
  SceneObject* managers = SceneObject::Create("Managers");
  managers->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  managers->AddComponent<Plumeward::UserDataHandler>();
  managers->AddComponent<Plumeward::DataGroup>()->SetAssets(catalogue);
  app.Tick(1.0f / 60.0f);
  const Plumeward::UserDataHandler* record = Plumeward::UserDataHandler::Ins();
  // Turned into text before `app` goes out of scope. The cast limits the output to the data
  // fields; without a record the result is empty.
  return record ? Json::ToJsonText(static_cast<const Plumeward::UserDataFields&>(*record)) : std::string();
}

}  // namespace

StoreState ReadAfterKill(const fs::path& folder, const fs::path& scratch, Plumeward::GameCatalogue& catalogue) {
  StoreState state;
  // The sink holds a reference to the local `state`, so it has to be removed before returning.
  const int sink = Log::AddSink(LogLevel::Warning, [&state](LogLevel level, const std::string& line) {
    state.log += std::string(LogLevelName(level)) + ": " + line + "\n";
  });
  // Emptied first, so a log or journal from an earlier check cannot be paired with this database.
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  // The write-ahead log holds the last commits and a hot rollback journal the
  // undo of a torn one: both belong to the state. The log's index is rebuilt.
  for (const char* suffix : {"", "-wal", "-journal"}) {
    const fs::path file = folder / (std::string(kStoreFile) + suffix);
    if (fs::exists(file)) fs::copy_file(file, scratch / file.filename());
  }
  const fs::path store = scratch / kStoreFile;
  // A run killed before creating the file leaves nothing to check, and `integrity` keeps its
  // initial value.
  if (fs::exists(store)) state.integrity = IntegrityCheck(store);
  std::string error;
  if (auto opened = SqlitePreferenceStore::Open(store.string(), &error)) {
    state.opened = true;
    state.storedRecord = opened->GetString("GameData");
    state.firstTimeFlag = opened->GetInt("IsFirstTime");
    if (state.storedRecord) {
      Plumeward::UserDataFields fields;
      state.recordReads = Json::FromJsonText(*state.storedRecord, fields, &error);
    }
    // Ownership moves to the global preferences, where the managers find the store; `opened` must
    // not be used afterwards.
    PlayerPrefs::SetStore(std::move(opened));
    state.nextStartRecord = RunStartUp(catalogue);
    PlayerPrefs::SetStore(nullptr);
  } else {
    state.log += "cannot open the store: " + error + "\n";
  }
  Log::RemoveSink(sink);
  return state;
}

}  // namespace Tavrin::Drill
