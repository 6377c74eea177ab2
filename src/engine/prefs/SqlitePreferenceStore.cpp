#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <sstream>
#include <utility>

#include "engine/log/Log.h"

namespace Tavrin::Engine {
namespace {

// Compared verbatim with the text SQLite keeps in sqlite_schema, so any other
// table of the same name counts as foreign.
constexpr const char* kSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
    "value ANY NOT NULL CHECK (typeof(value) IN ('integer', 'text'))) STRICT, WITHOUT ROWID";

// Resets a statement when a call is done with it, whatever path it leaves by.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : m_statement(statement) {}
  ~StatementUse() {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* m_statement;
};

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may have a null data pointer, which SQLite would bind as NULL.
  const char* data = text.data() != nullptr ? text.data() : "";
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

using OneOffStatement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Null with *reason set when the text does not compile (or the file is no database).
OneOffStatement PrepareOnce(sqlite3* db, const char* sql, std::string* reason) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
    *reason = sqlite3_errmsg(db);
  return OneOffStatement(statement, sqlite3_finalize);
}

// The first column of the first row, or nullopt with *reason set.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, std::string* reason) {
  const OneOffStatement statement = PrepareOnce(db, sql, reason);
  if (!statement) return std::nullopt;
  sqlite3_stmt* raw = statement.get();
  const int rc = sqlite3_step(raw);
  if (rc != SQLITE_ROW) {
    *reason = rc == SQLITE_DONE ? std::string("no answer to ") + sql : sqlite3_errmsg(db);
    return std::nullopt;
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
  return std::string(text != nullptr ? text : "");
}

// quick_check lists every problem on a line of its own; the first names the damage.
std::string FirstProblem(const std::string& report) {
  std::istringstream lines(report);
  std::string line;
  while (std::getline(lines, line))
    if (!line.empty() && !line.starts_with("***")) return line;
  return report;
}

enum class Schema { Empty, Ours, Foreign };

std::optional<Schema> ReadSchema(sqlite3* db, std::string* reason) {
  const OneOffStatement statement =
      PrepareOnce(db, "SELECT type, name, sql FROM sqlite_schema", reason);
  if (!statement) return std::nullopt;
  sqlite3_stmt* raw = statement.get();
  int objects = 0;
  std::string foreign;
  int rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    ++objects;
    auto column = [raw](int i) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, i));
      return std::string(text != nullptr ? text : "");
    };
    const bool ours = column(0) == "table" && column(1) == "prefs" && column(2) == kSchema;
    if (!ours && foreign.empty()) foreign = column(0) + " '" + column(1) + "'";
  }
  if (rc != SQLITE_DONE) {
    *reason = sqlite3_errmsg(db);
    return std::nullopt;
  }
  if (objects == 0) return Schema::Empty;
  if (foreign.empty()) return Schema::Ours;
  *reason = "it holds a foreign schema (" + foreign + ")";
  return Schema::Foreign;
}

bool Execute(sqlite3* db, const char* sql, std::string* reason) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  *reason = sqlite3_errmsg(db);
  return false;
}

// What a new connection reads from the file's header.
std::optional<std::string> JournalModeOfFile(const std::string& path, std::string* reason) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, sqlite3_close);
  if (rc != SQLITE_OK) {
    *reason = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    return std::nullopt;
  }
  return QueryText(raw, "PRAGMA journal_mode", reason);
}

// SQLite's own threshold; its default hook ignores a failed checkpoint.
constexpr int kCheckpointPages = 1000;

int CheckpointAfterCommit(void*, sqlite3* db, const char* schema, int pages) {
  if (pages < kCheckpointPages) return SQLITE_OK;
  const int rc = sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  // Busy: another connection is checkpointing already.
  if (rc != SQLITE_OK && rc != SQLITE_BUSY)
    Log::Error("preferences: cannot checkpoint ", sqlite3_db_filename(db, schema), ": ",
               sqlite3_errmsg(db), "; the saved values stay in its write-ahead log");
  // An error here would report the write as failed, and it is committed.
  return SQLITE_OK;
}

// "'coin'", or "'GameData', 'IsFirstTime'".
std::string KeyList(std::span<const PreferenceWrite> writes) {
  std::string list;
  for (const auto& write : writes) {
    if (!list.empty()) list += ", ";
    list += '\'';
    list += write.key;
    list += '\'';
  }
  return list;
}

}  // namespace

void SqlitePreferenceStore::CloseDatabase::operator()(sqlite3* db) const {
  // Statements are finalized by now, so only the file itself can make this fail.
  const std::string path = db != nullptr ? sqlite3_db_filename(db, "main") : "";
  if (sqlite3_close(db) != SQLITE_OK)
    Log::Error("preferences: cannot close ", path, ": ", sqlite3_errmsg(db));
}

void SqlitePreferenceStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::string& path,
                                                                   std::string* error) {
  std::string reason;
  auto fail = [&]() -> std::unique_ptr<SqlitePreferenceStore> {
    if (error != nullptr) *error = "cannot open " + path + ": " + reason;
    return nullptr;
  };

  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database db(raw);  // a failed open still hands back a handle to close
  if (rc != SQLITE_OK) {
    reason = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    return fail();
  }
  // SQLite quietly falls back to read-only; every save would then fail.
  if (sqlite3_db_readonly(raw, "main") == 1) {
    reason = "the file is read-only";
    return fail();
  }

  // Only reads until the file is known to be ours: a file that fails is not touched.
  const auto check = QueryText(raw, "PRAGMA quick_check", &reason);
  if (!check) return fail();
  if (*check != "ok") {
    reason = "the database is damaged (" + FirstProblem(*check) + ")";
    return fail();
  }
  const auto schema = ReadSchema(raw, &reason);
  if (!schema) return fail();
  if (*schema == Schema::Foreign) return fail();

  const auto mode = QueryText(raw, "PRAGMA journal_mode=WAL", &reason);
  if (!mode) return fail();
  if (!Execute(raw, "PRAGMA synchronous=FULL", &reason)) return fail();
  if (*schema == Schema::Empty && !Execute(raw, kSchema, &reason)) return fail();
  // On an empty file the switch waits for that first write, and a failure there can
  // leave this connection in the log's mode and the file not, so that a later
  // start would never read the log: ask the file itself.
  if (const auto fileMode = JournalModeOfFile(path, &reason); fileMode != mode) {
    if (fileMode) reason = "its journal mode could not be written (" + *fileMode + " in the file)";
    return fail();
  }
  if (*mode != "wal") Log::Warning("preferences: ", path, " stays in ", *mode, " journal mode");

  auto prepare = [&](const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK)
      reason = sqlite3_errmsg(raw);
    return Statement(statement);
  };
  Statement select = prepare("SELECT value FROM prefs WHERE key = ?1");
  Statement upsert = prepare(
      "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
      "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  Statement remove = prepare("DELETE FROM prefs WHERE key = ?1");
  if (!select || !upsert || !remove) return fail();

  sqlite3_wal_hook(raw, CheckpointAfterCommit, nullptr);
  return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(
      path, std::move(db), std::move(select), std::move(upsert), std::move(remove)));
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  // Closing checkpoints too, but says nothing when that fails.
  sqlite3* db = m_db.get();
  const int rc = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc != SQLITE_OK && rc != SQLITE_BUSY)
    Log::Error("preferences: cannot checkpoint ", m_path, " at shutdown: ", sqlite3_errmsg(db),
               "; the saved values stay in its write-ahead log");
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, Database db, Statement select,
                                             Statement upsert, Statement remove)
    : m_path(std::move(path)),
      m_db(std::move(db)),
      m_select(std::move(select)),
      m_upsert(std::move(upsert)),
      m_delete(std::move(remove)) {}

std::optional<SqlitePreferenceStore::Stored> SqlitePreferenceStore::Read(std::string_view key) {
  sqlite3_stmt* statement = m_select.get();
  StatementUse use(statement);
  int rc = BindText(statement, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) {
    ++m_failedReads;
    Log::Error("preferences: cannot read '", key, "' from ", m_path, ": ",
               sqlite3_errmsg(m_db.get()));
    return std::nullopt;
  }
  // The schema admits only integers and texts.
  if (sqlite3_column_type(statement, 0) == SQLITE_INTEGER)
    return Stored(static_cast<std::int64_t>(sqlite3_column_int64(statement, 0)));
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  return Stored(std::string(text != nullptr ? text : "",
                            static_cast<size_t>(sqlite3_column_bytes(statement, 0))));
}

bool SqlitePreferenceStore::HasKey(std::string_view key) { return Read(key).has_value(); }

std::optional<int> SqlitePreferenceStore::GetInt(std::string_view key) {
  const auto stored = Read(key);
  if (!stored) return std::nullopt;
  const auto* value = std::get_if<std::int64_t>(&*stored);
  // Only this store writes the file, but a wider integer must not be truncated.
  if (value == nullptr || !std::in_range<int>(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<std::string> SqlitePreferenceStore::GetString(std::string_view key) {
  auto stored = Read(key);
  if (!stored) return std::nullopt;
  if (auto* value = std::get_if<std::string>(&*stored)) return std::move(*value);
  return std::nullopt;
}

bool SqlitePreferenceStore::Finish(sqlite3_stmt* statement, int bindResult, const char* action,
                                   std::string_view key) {
  const int rc = bindResult == SQLITE_OK ? sqlite3_step(statement) : bindResult;
  if (rc == SQLITE_DONE) return true;
  Log::Error("preferences: cannot ", action, " '", key, "' in ", m_path, ": ",
             sqlite3_errmsg(m_db.get()));
  return false;
}

int SqlitePreferenceStore::Upsert(const PreferenceWrite& write) {
  sqlite3_stmt* statement = m_upsert.get();
  StatementUse use(statement);
  int rc = BindText(statement, 1, write.key);
  if (rc != SQLITE_OK) return rc;
  if (const int* number = std::get_if<int>(&write.value))
    rc = sqlite3_bind_int(statement, 2, *number);
  else
    rc = BindText(statement, 2, std::get<std::string_view>(write.value));
  return rc == SQLITE_OK ? sqlite3_step(statement) : rc;
}

bool SqlitePreferenceStore::Write(std::span<const PreferenceWrite> writes) {
  if (writes.empty()) return true;
  sqlite3* db = m_db.get();
  // A single statement in autocommit mode is a transaction of its own.
  const bool several = writes.size() > 1;
  std::string reason;
  auto refuse = [&] {
    // Read before the rollback, which replaces the message.
    if (reason.empty()) reason = sqlite3_errmsg(db);
    if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    Log::Error("preferences: cannot write ", KeyList(writes), " in ", m_path, ": ", reason);
    return false;
  };
  if (several && !Execute(db, "BEGIN IMMEDIATE", &reason)) return refuse();
  for (const auto& write : writes)
    if (Upsert(write) != SQLITE_DONE) return refuse();
  if (several && !Execute(db, "COMMIT", &reason)) return refuse();
  return true;
}

bool SqlitePreferenceStore::DeleteKey(std::string_view key) {
  sqlite3_stmt* statement = m_delete.get();
  StatementUse use(statement);
  return Finish(statement, BindText(statement, 1, key), "delete", key);
}

std::string SqlitePreferenceStore::Describe() const { return m_path; }

}  // namespace Tavrin::Engine
