/*
 * Checks the preference stores from the outside. One parameterised contract runs against the
 * memory and SQLite backends, further tests cover what can happen to a database file and to its
 * device, and the last ones cover the static PlayerPrefs front and its replaceable store. Expected
 * states go through ExpectHolds and ExpectAbsent, which ask for a key as int and as text, so a
 * value of the wrong kind fails too. Faults are real ones: a second connection takes the lock or
 * renames the table, a FaultyVfs breaks writes and syncs, and foreign files are put at the path.
 * Log lines are largely compared word for word, so rewording them in the engine breaks tests here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <variant>

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"

#include "support/FaultyVfs.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace Tavrin::Engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

using Testing::TempDir;

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the file's old content. The stream is a temporary, so it is flushed and closed before
// the function returns and the next reader sees the full bytes.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A connection of the test's own, beside the store's.
class RawDatabase {
 public:
  explicit RawDatabase(const std::string& path) { sqlite3_open(path.c_str(), &m_db); }
  ~RawDatabase() { sqlite3_close(m_db); }
  // A copy would close the same handle a second time.
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  // ASSERT_EQ needs a function that returns void, and it leaves only this function: after a failed
  // statement the calling test is marked failed but keeps running.
  void Exec(const char* sql) {
    ASSERT_EQ(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(m_db);
  }
  // Gives the first column of the last row, since the callback overwrites the result for each row.
  // SQL NULL, an empty result and a failed statement all come back as an empty string.
  std::string Text(const char* sql) {
    std::string result;
    sqlite3_exec(
        m_db, sql,
        [](void* out, int, char** values, char**) {
          *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "";
          // Any other value would make SQLite abort the query.
          return 0;
        },
        &result, nullptr);
    return result;
  }

 private:
  sqlite3* m_db = nullptr;
};

// Uses EXPECT_NE because a fatal assertion cannot return a value. The result may therefore be
// null, and a caller that goes on to use it must check it first.
std::unique_ptr<SqlitePreferenceStore> OpenOrFail(const std::string& path) {
  std::string error;
  auto store = SqlitePreferenceStore::Open(path, &error);
  EXPECT_NE(store, nullptr) << error;
  return store;
}

using Stored = std::variant<int, std::string>;

struct Entry {
  std::string key;
  Stored value;
};

// Values at the edges of both kinds: the int limits, text that looks like a number, an empty text,
// an empty key, text beyond ASCII and a text far longer than a database page. The explicit length
// 3 keeps the nul and the 'b' after it, which a plain C string would drop. Keys must stay unique,
// because the tests write the whole list before reading any of it back.
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = {
      {"zero", 0},
      {"negative", -1},
      {"smallest", INT_MIN},
      {"largest", INT_MAX},
      {"empty text", std::string()},
      {"digits stay text", std::string("42")},
      {"GameData", std::string(R"({"coin":5,"stat":"{\"level\":2}"})")},
      {"embedded nul", std::string("a\0b", 3)},
      {"clé ✓", std::string("héllo ✓")},
      {"", std::string("the empty key")},
      {"long", std::string(200000, 'x')},
  };
  return entries;
}

// The variant's alternative picks the setter, so std::string("42") is stored as text and never as
// the number 42.
bool Put(PreferenceStore& store, const std::string& key, const Stored& value) {
  if (const int* n = std::get_if<int>(&value)) return store.SetInt(key, *n);
  return store.SetString(key, std::get<std::string>(value));
}

// Also asks for the other kind, which must read as absent. A key holding 7 has to give 7 from
// GetInt and nothing from GetString.
void ExpectHolds(PreferenceStore& store, const std::string& key, const Stored& value) {
  SCOPED_TRACE("key '" + key + "'");
  EXPECT_TRUE(store.HasKey(key));
  if (const int* n = std::get_if<int>(&value)) {
    EXPECT_EQ(store.GetInt(key), *n);
    EXPECT_EQ(store.GetString(key), std::nullopt);
  } else {
    EXPECT_EQ(store.GetString(key), std::get<std::string>(value));
    EXPECT_EQ(store.GetInt(key), std::nullopt);
  }
}

void ExpectAbsent(PreferenceStore& store, const std::string& key) {
  SCOPED_TRACE("key '" + key + "'");
  EXPECT_FALSE(store.HasKey(key));
  EXPECT_EQ(store.GetInt(key), std::nullopt);
  EXPECT_EQ(store.GetString(key), std::nullopt);
}

// ---- The contract both backends keep ----

struct Backend {
  // Becomes the end of the test's name, so it must be unique among the backends and hold only
  // letters, digits and underscores.
  const char* name;
  // Receives the fixture's directory; the memory backend ignores it.
  std::function<std::unique_ptr<PreferenceStore>(const TempDir&)> open;
};

// GoogleTest finds this by the argument's namespace and uses it to show the parameter. Without it,
// the raw bytes of the struct would be printed.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

class PreferenceStoreContract : public ::testing::TestWithParam<Backend> {
 protected:
  // Opening happens here and not in a constructor because a fatal assertion needs a void function.
  // If it fails, the test body is skipped and m_store is never dereferenced.
  void SetUp() override {
    m_store = GetParam().open(m_dir);
    ASSERT_NE(m_store, nullptr);
  }

  // Declared before the store, so it is destroyed after it and the directory outlives the open
  // database.
  TempDir m_dir;
  std::unique_ptr<PreferenceStore> m_store;
};

TEST_P(PreferenceStoreContract, UnknownKeyIsAbsent) { ExpectAbsent(*m_store, "never set"); }

TEST_P(PreferenceStoreContract, ValuesReadBackWithTheirKind) {
  // Writing everything before reading anything also catches a write that disturbs another key.
  for (const auto& e : Entries()) ASSERT_TRUE(Put(*m_store, e.key, e.value)) << e.key;
  for (const auto& e : Entries()) ExpectHolds(*m_store, e.key, e.value);
}

// Covers int to int, int to text, text to int and text to empty text. After 7 and then "seven",
// ExpectHolds demands that GetInt finds nothing, so a leftover of the old kind fails. The last
// case shows that an empty text is a value and not an absent key.
TEST_P(PreferenceStoreContract, SettingReplacesValueAndKind) {
  struct Case {
    Stored first;
    Stored second;
  };
  const std::vector<Case> cases = {
      {1, 2},
      {7, std::string("seven")},
      {std::string("seven"), 7},
      {std::string("old"), std::string("")},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Put(*m_store, "key", c.first));
    ASSERT_TRUE(Put(*m_store, "key", c.second));
    ExpectHolds(*m_store, "key", c.second);
  }
}

TEST_P(PreferenceStoreContract, DeleteKeyRemovesOnlyThatKey) {
  ASSERT_TRUE(m_store->SetInt("gone", 1));
  ASSERT_TRUE(m_store->SetString("kept", "yes"));

  EXPECT_TRUE(m_store->DeleteKey("gone"));
  // Deleting a key that is not there counts as success, since the wanted state already holds.
  EXPECT_TRUE(m_store->DeleteKey("never set"));

  ExpectAbsent(*m_store, "gone");
  ExpectHolds(*m_store, "kept", std::string("yes"));
}

// Entries apply in order: coin is given 1 and then 2 in the same call and must end as 2.
// IsFirstTime starts as text, so the group write has to replace the kind as well.
TEST_P(PreferenceStoreContract, AWriteOfSeveralKeysSetsThemAllAndTheLastValueOfARepeatedKey) {
  ASSERT_TRUE(m_store->SetString("IsFirstTime", "was text"));
  ASSERT_TRUE(m_store->Write({{"GameData", std::string_view(R"({"coin":300})")},
                              {"IsFirstTime", 0},
                              {"coin", 1},
                              {"coin", 2}}));
  ExpectHolds(*m_store, "GameData", std::string(R"({"coin":300})"));
  ExpectHolds(*m_store, "IsFirstTime", 0);
  ExpectHolds(*m_store, "coin", 2);
  // A write of nothing succeeds.
  EXPECT_TRUE(m_store->Write(std::span<const PreferenceWrite>()));
}

INSTANTIATE_TEST_SUITE_P(
    Backends, PreferenceStoreContract,
    ::testing::Values(
        Backend{"Memory", [](const TempDir&) { return std::make_unique<MemoryPreferenceStore>(); }},
        Backend{"Sqlite",
                [](const TempDir& dir) -> std::unique_ptr<PreferenceStore> {
                  return OpenOrFail(dir.File("prefs.db"));
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The SQLite file ----

class SqliteFile : public ::testing::Test {
 protected:
  TempDir m_dir;
  // Built from m_dir, so it must stay declared after it.
  std::string m_path = m_dir.File("prefs.db");
};

// The inner block destroys the first store, so the second one can only know what reached the disk.
// Besides the plain entries, a change of kind and a deletion must survive the reopening.
TEST_F(SqliteFile, ReopenedFileHoldsWhatWasWritten) {
  {
    auto store = OpenOrFail(m_path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Describe(), m_path);
    for (const auto& e : Entries()) ASSERT_TRUE(Put(*store, e.key, e.value));
    ASSERT_TRUE(store->SetInt("replaced", 1));
    ASSERT_TRUE(store->SetString("replaced", "text now"));
    ASSERT_TRUE(store->SetInt("deleted", 1));
    ASSERT_TRUE(store->DeleteKey("deleted"));
  }
  auto store = OpenOrFail(m_path);
  ASSERT_NE(store, nullptr);
  for (const auto& e : Entries()) ExpectHolds(*store, e.key, e.value);
  ExpectHolds(*store, "replaced", std::string("text now"));
  ExpectAbsent(*store, "deleted");
}

// Write-ahead logging is recorded in the database file itself, so a separate connection can see
// the mode the store chose.
TEST_F(SqliteFile, UsesWriteAheadLog) {
  auto store = OpenOrFail(m_path);
  ASSERT_NE(store, nullptr);
  RawDatabase raw(m_path);
  EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
}

// A second connection holds the write lock while four kinds of write are tried. Each must return
// false, log exactly one line and leave coin at 1.
TEST_F(SqliteFile, WriteThatCannotTakeTheLockFailsAndKeepsTheOldValue) {
  auto store = OpenOrFail(m_path);
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->SetInt("coin", 1));

  struct Write {
    const char* name;
    std::function<bool(PreferenceStore&)> run;
    // The complete expected log line; the write of two keys names both, in the order given.
    std::string line;
  };
  const std::vector<Write> writes = {
      {"SetInt", [](PreferenceStore& s) { return s.SetInt("coin", 2); },
       "preferences: cannot write 'coin' in " + m_path + ": database is locked"},
      {"SetString", [](PreferenceStore& s) { return s.SetString("coin", "2"); },
       "preferences: cannot write 'coin' in " + m_path + ": database is locked"},
      {"DeleteKey", [](PreferenceStore& s) { return s.DeleteKey("coin"); },
       "preferences: cannot delete 'coin' in " + m_path + ": database is locked"},
      {"WriteOfTwoKeys", [](PreferenceStore& s) { return s.Write({{"IsFirstTime", 0}, {"coin", 2}}); },
       "preferences: cannot write 'IsFirstTime', 'coin' in " + m_path + ": database is locked"},
  };
  RawDatabase other(m_path);
  // IMMEDIATE takes the write lock at once, without needing a write first. In write-ahead-log mode
  // readers are not blocked by it, so the checks inside the loop can still read.
  other.Exec("BEGIN IMMEDIATE");
  for (const auto& write : writes) {
    SCOPED_TRACE(write.name);
    // Made anew for each write, so that its texts hold only that write's line.
    LogCapture log(LogLevel::Error);
    EXPECT_FALSE(write.run(*store));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{write.line});
    ExpectHolds(*store, "coin", 1);
    // IsFirstTime comes first in the group write, so its absence shows that no part of a failed
    // group is kept.
    ExpectAbsent(*store, "IsFirstTime");
  }
  other.Exec("ROLLBACK");
  // The same store must work again once the lock is gone, without being reopened.
  EXPECT_TRUE(store->SetInt("coin", 3));
  ExpectHolds(*store, "coin", 3);
}

// Renaming the table behind the store's back makes its read fail with a real SQLite error. The
// caller gets the same answer as for an absent key, and only the log tells the two apart. After
// the table is renamed back, the same store must read 1 again, so an error must not be remembered.
TEST_F(SqliteFile, ReadErrorIsLoggedAndReadsAsAbsentForThatCallOnly) {
  auto store = OpenOrFail(m_path);
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->SetInt("coin", 1));
  RawDatabase other(m_path);
  other.Exec("ALTER TABLE prefs RENAME TO hidden");
  {
    LogCapture log(LogLevel::Error);
    EXPECT_EQ(store->GetInt("coin"), std::nullopt);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"preferences: cannot read 'coin' from " +
                                                    m_path + ": no such table: prefs"});
  }
  other.Exec("ALTER TABLE hidden RENAME TO prefs");
  EXPECT_EQ(store->GetInt("coin"), 1);
}

// ---- Faults of the device ----

class DeviceFault : public ::testing::Test {
 protected:
  TempDir m_dir;
  std::string m_path = m_dir.File("prefs.db");
  // It is never passed to the store. The tests switch its flags while the store is open, and the
  // faults start or stop from there.
  Testing::FaultyVfs m_device;  // before the store: it must outlive it
};

// Both keys hold old values before the disk fills up, so a write that kept only one of its two
// entries would show. Once there is room again, the same store must accept the same write.
TEST_F(DeviceFault, AFullDiskFailsTheWholeWriteAndKeepsTheOldValues) {
  auto store = OpenOrFail(m_path);
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->Write({{"GameData", std::string_view("old")}, {"IsFirstTime", 1}}));
  m_device.diskFull = true;
  {
    LogCapture log(LogLevel::Error);
    EXPECT_FALSE(store->Write({{"GameData", std::string_view("new")}, {"IsFirstTime", 0}}));
    EXPECT_THAT(log.Texts(), ::testing::ElementsAre("preferences: cannot write 'GameData', 'IsFirstTime' in " +
                                                    m_path + ": database or disk is full"));
  }
  ExpectHolds(*store, "GameData", std::string("old"));
  ExpectHolds(*store, "IsFirstTime", 1);
  m_device.diskFull = false;
  EXPECT_TRUE(store->Write({{"GameData", std::string_view("new")}, {"IsFirstTime", 0}}));
  ExpectHolds(*store, "GameData", std::string("new"));
}

// A commit that could not be synced might not survive a loss of power, so the store must not
// report it as written.
TEST_F(DeviceFault, ASyncThatFailsFailsTheWrite) {
  auto store = OpenOrFail(m_path);
  ASSERT_NE(store, nullptr);
  m_device.failSyncs = true;
  LogCapture log(LogLevel::Error);
  EXPECT_FALSE(store->SetInt("coin", 1));
  EXPECT_THAT(log.Texts(), ::testing::ElementsAre("preferences: cannot write 'coin' in " + m_path + ": disk I/O error"));
}

TEST_F(DeviceFault, ACheckpointThatCannotWriteTheFileIsLoggedAndTheWriteStands) {
  auto store = OpenOrFail(m_path);
  ASSERT_NE(store, nullptr);
  m_device.failDatabaseWrites = true;
  // This is 5,242,880 bytes, while SQLite's default threshold is 1000 pages, about 4 MB at 4096
  // bytes each. A single write is thus enough to start a checkpoint.
  const std::string big(5 << 20, 'b');  // past the log's checkpoint threshold
  {
    LogCapture log(LogLevel::Error);
    // Returns true although the checkpoint fails: the value is already committed to the
    // write-ahead log, and only copying it into the main file went wrong.
    EXPECT_TRUE(store->SetString("GameData", big));
    EXPECT_THAT(log.Texts(), ::testing::ElementsAre("preferences: cannot checkpoint " + m_path +
                                                    ": disk I/O error; the saved values stay in its write-ahead log"));
  }
  // Cleared before the store closes, so that the checkpoint at shutdown can succeed.
  m_device.failDatabaseWrites = false;
  store.reset();
  auto reopened = OpenOrFail(m_path);
  ASSERT_NE(reopened, nullptr);
  // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both texts of five megabytes on a
  // mismatch.
  EXPECT_TRUE(reopened->GetString("GameData") == big);
}

// Here the fault is still active while the store closes, so the value stays in the log and the
// next open has to recover it from there.
TEST_F(DeviceFault, AShutdownThatCannotCheckpointIsLoggedAndLosesNothing) {
  auto store = OpenOrFail(m_path);
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->SetInt("coin", 7));
  m_device.failDatabaseWrites = true;
  {
    LogCapture log(LogLevel::Error);
    // Destroyed by hand while the capture is alive, because the line under test is logged during
    // destruction.
    store.reset();
    EXPECT_THAT(log.Texts(), ::testing::ElementsAre("preferences: cannot checkpoint " + m_path +
                                                    " at shutdown: disk I/O error; the saved values stay in its "
                                                    "write-ahead log"));
  }
  m_device.failDatabaseWrites = false;
  auto reopened = OpenOrFail(m_path);
  ASSERT_NE(reopened, nullptr);
  ExpectHolds(*reopened, "coin", 7);
}

// Whichever sync fails while a new file is set up, the store either refuses to
// open, or runs in write-ahead-log mode, or says that it does not.
class FailedSyncWhileCreating : public ::testing::TestWithParam<int> {};

TEST_P(FailedSyncWhileCreating, NeverLeavesTheJournalModeSilentlyWrong) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  std::string error;
  std::vector<std::string> warnings;
  // Declared outside the block that holds the device, so it has to be reset before that block
  // ends; otherwise it would outlive the device it writes through.
  std::unique_ptr<SqlitePreferenceStore> store;
  {
    Testing::FaultyVfs device;
    // The parameter picks which sync fails, counted from 1.
    device.failSyncNumber = GetParam();
    LogCapture log(LogLevel::Warning);
    store = SqlitePreferenceStore::Open(path, &error);
    // Taken right after opening, so messages from the later write and the closing cannot mix in.
    warnings = log.Texts();
    // Zero turns the fault off: only the set-up is under test, and the write below has to succeed.
    device.failSyncNumber = 0;
    if (store) {
      EXPECT_TRUE(store->SetInt("coin", 1)) << "the store works";
    }
    store.reset();
  }
  // A refusal is an accepted outcome as long as it names the path. There is then no journal mode
  // to check.
  if (!error.empty()) {
    EXPECT_THAT(error, HasSubstr("cannot open " + path + ": "));
    return;
  }
  RawDatabase raw(path);
  const std::string mode = raw.Text("PRAGMA journal_mode");
  if (mode != "wal") {
    // If the file is still in "delete" mode, for example, the one warning must end in "stays in
    // delete journal mode".
    EXPECT_THAT(warnings, ::testing::ElementsAre("preferences: " + path + " stays in " + mode + " journal mode"));
  }
}

// The upper bound is excluded, so syncs 1 to 8 fail in turn.
INSTANTIATE_TEST_SUITE_P(Syncs, FailedSyncWhileCreating, ::testing::Range(1, 9));

// ---- Files that are not ours ----

struct ForeignFile {
  const char* name;
  std::function<void(const std::string& path)> make;
  // Matched as a part of the error, so a reason may stop where SQLite's own wording begins, as in
  // "(Page 2: ".
  const char* reason;
};

void PrintTo(const ForeignFile& file, std::ostream* out) { *out << file.name; }

// The connection closes on return, so the file is complete before the test takes its bytes.
void MakeDatabase(const std::string& path, const char* sql) {
  RawDatabase raw(path);
  raw.Exec(sql);
}

const ForeignFile kForeignFiles[] = {
    {"TextFile", [](const std::string& path) { WriteBytes(path, "my notes, not a database\n"); },
     "file is not a database"},
    {"RandomBytes",
     [](const std::string& path) {
       // The fixed seed gives the same bytes on every run.
       std::mt19937 random(7);
       std::string bytes(8192, '\0');
       for (char& b : bytes) b = static_cast<char>(random());
       WriteBytes(path, bytes);
     },
     "file is not a database"},
    {"DamagedPage",
     [](const std::string& path) {
       {
         // The store is closed before the bytes are read, so the entries have moved from the
         // write-ahead log into the main file.
         auto store = OpenOrFail(path);
         ASSERT_NE(store, nullptr);
         // 300 values of 100 characters make at least 30,000 bytes, well over the three pages, or
         // 12,288 bytes, required below.
         for (int i = 0; i < 300; ++i)
           store->SetString("key " + std::to_string(i), std::string(100, 'v'));
       }
       std::string bytes = ReadBytes(path);
       ASSERT_GE(bytes.size(), 3 * 4096u);
       // Overwrites bytes 4096 to 8191, which is page 2, as SQLite counts pages from 1. Page 1
       // with the header and the schema stays intact, so the file still looks like a database and
       // only a check of its pages finds the damage.
       std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\xff');
       WriteBytes(path, bytes);
     },
     "the database is damaged (Page 2: "},
    {"OtherSchema",
     [](const std::string& path) {
       MakeDatabase(path,
                    "CREATE TABLE scores(name TEXT, points INTEGER);"
                    "INSERT INTO scores VALUES('ada', 12)");
     },
     "it holds a foreign schema (table 'scores')"},
    {"OtherTableCalledPrefs",
     [](const std::string& path) {
       // The name matches the store's own table but the columns do not, so comparing names alone
       // would let this file through.
       MakeDatabase(path, "CREATE TABLE prefs(key TEXT, value TEXT)");
     },
     "it holds a foreign schema (table 'prefs')"},
    {"OurTableBesideAnother",
     [](const std::string& path) {
       // The returned store is a temporary and closes at the end of this statement, before the
       // second table is added.
       OpenOrFail(path);
       MakeDatabase(path, "CREATE TABLE extra(x)");
     },
     "it holds a foreign schema (table 'extra')"},
};

class ForeignFileTest : public ::testing::TestWithParam<ForeignFile> {
 protected:
  TempDir m_dir;
  // The file name must equal the one given to OpenPreferenceStore in the test, or the two opens
  // would look at different files.
  std::string m_path = m_dir.File("plumeward.db");
};

// The same file is refused twice: Open returns null with a reason, then OpenPreferenceStore falls
// back to memory and logs that same reason. The bytes of the file and the list of directory
// entries must not change, so a journal or log file left beside it fails the test as well.
TEST_P(ForeignFileTest, FailsToOpenAndIsLeftUntouched) {
  GetParam().make(m_path);
  const std::string before = ReadBytes(m_path);
  const auto entriesBefore = m_dir.Entries();

  std::string error;
  EXPECT_EQ(SqlitePreferenceStore::Open(m_path, &error), nullptr);
  EXPECT_THAT(error, HasSubstr("cannot open " + m_path + ": "));
  EXPECT_THAT(error, HasSubstr(GetParam().reason));

  {
    LogCapture log(LogLevel::Error);
    auto store = OpenPreferenceStore({m_dir.Path().string(), "Tester", "probe", "plumeward.db"});
    EXPECT_EQ(store->Describe(), "memory");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"preferences: " + error +
                                                    "; playing with an in-memory store, the file "
                                                    "is left untouched"});
    // The fallback must accept writes, and the comparison of bytes below shows that this one did
    // not reach the file.
    EXPECT_TRUE(store->SetString("GameData", "{}"));
  }
  EXPECT_EQ(ReadBytes(m_path), before);
  EXPECT_EQ(m_dir.Entries(), entriesBefore);
}

INSTANTIATE_TEST_SUITE_P(Files, ForeignFileTest, ::testing::ValuesIn(kForeignFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Where the file lives ----

struct FolderCase {
  const char* name;
  // When false, the location's folder is empty, which leaves the choice to the platform's data
  // folder.
  bool withFolder;
  const char* expectedFolder;  // under the temporary directory
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

class DataFolder : public ::testing::TestWithParam<FolderCase> {
 protected:
  TempDir m_dir;
};

// The names are the caller's: none of the game's is written in the engine.
TEST_P(DataFolder, IsCreatedAndHoldsTheFileTheCallerNamed) {
  const FolderCase& c = GetParam();
  const std::string xdg = (m_dir.Path() / "xdg").string();
  // Keeps the test out of the user's real data folder. It is set in both cases, so GivenFolder
  // also shows that an explicit folder wins over the variable.
  Testing::ScopedEnvironment dataHome("XDG_DATA_HOME", xdg.c_str());
  PreferenceLocation location{c.withFolder ? (m_dir.Path() / "given" / "nested").string() : "", "Tester", "probe",
                              "probe.db"};

  // Without a given folder this is xdg/Tester/probe/probe.db under the temporary directory; with
  // one, "Tester" and "probe" do not appear in the path.
  const fs::path expected = m_dir.Path() / c.expectedFolder / "probe.db";
  {
    auto store = OpenPreferenceStore(location);
    // Compared as paths, so a doubled separator would make no difference.
    EXPECT_EQ(fs::path(store->Describe()), expected);
    ASSERT_TRUE(store->SetInt("BestScore", 12));
  }
  // Opened directly by its path, which shows that the value is in the file and not in a fallback
  // store in memory.
  auto reopened = OpenOrFail(expected.string());
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetInt("BestScore"), 12);
}

INSTANTIATE_TEST_SUITE_P(Resolution, DataFolder,
                         ::testing::Values(FolderCase{"GivenFolder", true, "given/nested"},
                                           FolderCase{"PlatformFolderOtherwise", false, "xdg/Tester/probe"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A regular file stands where a parent folder is needed, so creating the folder fails whatever
// rights the user has.
TEST(DataFolderFailure, FolderThatCannotBeCreatedGivesMemoryStore) {
  TempDir dir;
  WriteBytes(dir.File("file"), "in the way");
  const std::string folder = (dir.Path() / "file" / "sub").string();

  LogCapture log(LogLevel::Error);
  auto store = OpenPreferenceStore({folder, "Tester", "probe", "probe.db"});
  EXPECT_EQ(store->Describe(), "memory");
  ASSERT_EQ(log.Lines().size(), 1u);
  // Stops at the colon because the rest is the system's own wording.
  EXPECT_THAT(log.Lines()[0].text, HasSubstr("preferences: cannot create folder " + folder + ": "));
  EXPECT_THAT(log.Lines()[0].text, HasSubstr("in-memory store"));
}

// ---- The static façade ----

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // The current store is static and shared by the tests in a process, so it is put back here even
  // when a test fails halfway.
  ~PlayerPrefsTest() override { PlayerPrefs::SetStore(nullptr); }
};

TEST_F(PlayerPrefsTest, DefaultsToAMemoryStore) {
  EXPECT_EQ(PlayerPrefs::Store().Describe(), "memory");
  EXPECT_TRUE(PlayerPrefs::SetInt("IsFirstTime", 0));
  EXPECT_EQ(PlayerPrefs::GetInt("IsFirstTime", 1), 0);
}

TEST_F(PlayerPrefsTest, ReadsAndWritesTheCurrentStore) {
  auto owned = std::make_unique<MemoryPreferenceStore>();
  // Kept before ownership moves to PlayerPrefs. It stays valid only until the next SetStore, which
  // the fixture's destructor calls.
  PreferenceStore* store = owned.get();
  PlayerPrefs::SetStore(std::move(owned));
  ASSERT_EQ(&PlayerPrefs::Store(), store);

  EXPECT_TRUE(PlayerPrefs::SetInt("BestScore", 20));
  EXPECT_TRUE(PlayerPrefs::SetString("GameData", "{}"));
  EXPECT_EQ(store->GetInt("BestScore"), 20);
  // The default differs from the stored value, so a lookup that missed the key would give 5 and
  // not 20.
  EXPECT_EQ(PlayerPrefs::GetInt("BestScore", 5), 20);
  EXPECT_EQ(PlayerPrefs::GetString("GameData", "none"), "{}");
  EXPECT_TRUE(PlayerPrefs::HasKey("GameData"));

  // Absent keys and keys of the other kind give the default.
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 5), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("GameData", 5), 5);
  EXPECT_EQ(PlayerPrefs::GetString("BestScore", "none"), "none");
  // With no default given, text falls back to an empty string and int to 0.
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);

  EXPECT_TRUE(PlayerPrefs::DeleteKey("GameData"));
  EXPECT_FALSE(PlayerPrefs::HasKey("GameData"));
}

// The value set before the switch must be gone afterwards, so null means a new start and not a
// return to the earlier content.
TEST_F(PlayerPrefsTest, NullStorePutsBackAnEmptyMemoryStore) {
  PlayerPrefs::SetInt("coin", 1);
  PlayerPrefs::SetStore(nullptr);
  EXPECT_EQ(PlayerPrefs::Store().Describe(), "memory");
  EXPECT_FALSE(PlayerPrefs::HasKey("coin"));
}

}  // namespace
}  // namespace Tavrin::Engine
