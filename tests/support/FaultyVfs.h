#pragma once
// A SQLite file system over the platform's that fails on demand, for the faults a
// real device has: a full disk, a sync the hardware refuses, a database file that
// cannot be written while its write-ahead log still can (what a checkpoint meets).
// While it lives it is SQLite's default, so stores open on it unchanged.
#include <sqlite3.h>

#include <cstring>

namespace Tavrin::Testing {

class FaultyVfs {
 public:
  bool diskFull = false;          // every write: SQLITE_FULL
  bool failSyncs = false;         // every sync: SQLITE_IOERR_FSYNC
  int failSyncNumber = 0;         // above 0: only that sync fails, counted from 1 as the object lives
  int syncs = 0;
  bool failDatabaseWrites = false;  // writes to the database file itself, not its log

  FaultyVfs() {
    m_parent = sqlite3_vfs_find(nullptr);
    std::memcpy(&m_vfs, m_parent, sizeof m_vfs);
    m_vfs.zName = "faulty";
    m_vfs.szOsFile = static_cast<int>(sizeof(File)) + m_parent->szOsFile;
    m_vfs.pNext = nullptr;
    m_vfs.pAppData = this;
    m_vfs.xOpen = &Open;
    sqlite3_vfs_register(&m_vfs, 1);
  }
  ~FaultyVfs() { sqlite3_vfs_unregister(&m_vfs); }
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

 private:
  // Ours first, the platform's file right behind it.
  struct File {
    sqlite3_file base;
    FaultyVfs* owner;
    bool database;
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };

  static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
  static sqlite3_file* Real(sqlite3_file* file) { return Of(file)->Real(); }

  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = static_cast<FaultyVfs*>(vfs->pAppData);
    File* ours = Of(file);
    ours->owner = self;
    ours->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int rc = self->m_parent->xOpen(self->m_parent, name, ours->Real(), flags, outFlags);
    ours->base.pMethods = rc == SQLITE_OK ? &kMethods : nullptr;
    return rc;
  }

  static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
  static int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), out, amount, offset);
  }
  static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    const File* ours = Of(f);
    if (ours->owner->diskFull) return SQLITE_FULL;
    if (ours->database && ours->owner->failDatabaseWrites) return SQLITE_IOERR_WRITE;
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
  }
  static int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
  static int Sync(sqlite3_file* f, int flags) {
    FaultyVfs* owner = Of(f)->owner;
    if (owner->failSyncs || ++owner->syncs == owner->failSyncNumber) return SQLITE_IOERR_FSYNC;
    return Real(f)->pMethods->xSync(Real(f), flags);
  }
  static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
  static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
  static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
  static int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
  }
  static int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
  }
  static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
  static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
  static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
  }
  static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
  }
  static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
  static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
  // No memory-mapped reads: every page goes through Read.
  static int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    return SQLITE_OK;
  }
  static int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

  static constexpr sqlite3_io_methods kMethods = {
      3,        &Close,      &Read,       &Write,         &Truncate,   &Sync,      &FileSize,
      &Lock,    &Unlock,     &CheckReservedLock, &FileControl, &SectorSize, &DeviceCharacteristics,
      &ShmMap,  &ShmLock,    &ShmBarrier, &ShmUnmap,      &Fetch,      &Unfetch,
  };

  sqlite3_vfs* m_parent = nullptr;
  sqlite3_vfs m_vfs{};
};

}  // namespace Tavrin::Testing
