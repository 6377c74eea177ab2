#pragma once
// Integers and texts by key that outlive the run. A key holds one kind at a time.
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Tavrin::Engine {

// One key's new value in a write. Views: the caller keeps the texts alive for the call.
struct PreferenceWrite {
  std::string_view key;
  std::variant<int, std::string_view> value;
};

class PreferenceStore {
 public:
  virtual ~PreferenceStore();

  virtual bool HasKey(std::string_view key) = 0;
  // Absent, or the key holds the other kind, or the read failed: nullopt (and false).
  virtual std::optional<int> GetInt(std::string_view key) = 0;
  virtual std::optional<std::string> GetString(std::string_view key) = 0;

  // Sets every key or none: the writes are one transaction, so a crash, a full
  // disk or a lock held elsewhere never leaves some of them done. A set replaces
  // whatever kind the key held; a key named twice takes its last value. Returns
  // false when nothing was changed, after logging an error naming the store.
  virtual bool Write(std::span<const PreferenceWrite> writes) = 0;
  bool Write(std::initializer_list<PreferenceWrite> writes) {
    return Write(std::span<const PreferenceWrite>(writes.begin(), writes.size()));
  }
  bool SetInt(std::string_view key, int value) { return Write({{key, value}}); }
  bool SetString(std::string_view key, std::string_view value) { return Write({{key, value}}); }
  // False when the store could not be changed (logged); deleting an absent key succeeds.
  virtual bool DeleteKey(std::string_view key) = 0;

  // Reads that failed since the store opened (logged each). A failed read looks like
  // an absent key, so whoever must tell the two apart compares this before and after.
  virtual int FailedReads() const { return 0; }

  // The file path, or "memory".
  virtual std::string Describe() const = 0;
};

}  // namespace Tavrin::Engine
