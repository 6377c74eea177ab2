#pragma once
// Keys in a SQLite file. Each write is one transaction (WAL, synchronous=FULL), so
// a crash or power loss mid-write leaves the old values or the new ones, never a mix.
// Failures that leave the saved values safe but still need a look (a checkpoint
// that cannot copy the log back into the file, a close that fails) are logged too.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "engine/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Tavrin::Engine {

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Opens the file, creating it if absent. A file that is not a readable database
  // of ours (not a database, damaged, another schema, read-only) gives null and an
  // *error naming the file and the reason, and is left exactly as it was.
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::string& path, std::string* error);
  // Copies the write-ahead log back into the file, then closes it.
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  // A read that fails at run time is logged and reads as absent for that call.
  bool HasKey(std::string_view key) override;
  std::optional<int> GetInt(std::string_view key) override;
  std::optional<std::string> GetString(std::string_view key) override;
  using PreferenceStore::Write;
  bool Write(std::span<const PreferenceWrite> writes) override;
  bool DeleteKey(std::string_view key) override;
  int FailedReads() const override { return m_failedReads; }
  std::string Describe() const override;

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Database = std::unique_ptr<sqlite3, CloseDatabase>;
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
  using Stored = std::variant<std::int64_t, std::string>;

  SqlitePreferenceStore(std::string path, Database db, Statement select, Statement upsert,
                        Statement remove);
  std::optional<Stored> Read(std::string_view key);
  // SQLITE_DONE or the failing code.
  int Upsert(const PreferenceWrite& write);
  bool Finish(sqlite3_stmt* statement, int bindResult, const char* action, std::string_view key);

  std::string m_path;
  // Declared before the statements: they must be finalized before the database closes.
  Database m_db;
  Statement m_select;
  Statement m_upsert;
  Statement m_delete;
  int m_failedReads = 0;
};

}  // namespace Tavrin::Engine
