#pragma once
// A preference store that fails on demand, over a memory store that plays the
// disk: what it holds is what a crash would leave, so a test can "restart" on it.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace Tavrin::Testing {

class FaultyStore final : public Engine::PreferenceStore {
 public:
  // Writes (Write and DeleteKey calls) are numbered from 1; a write the rule
  // refuses changes nothing and is logged, as a real store's failure is.
  using Rule = std::function<bool(int write, std::span<const Engine::PreferenceWrite> writes)>;

  // The process dies at write k: that write and every later one are lost.
  static Rule DiesAt(int k) {
    return [k](int write, auto) { return write >= k; };
  }
  static Rule EveryNth(int n) {
    return [n](int write, auto) { return write % n == 0; };
  }
  // Full, read-only, locked elsewhere: nothing goes in.
  static Rule Always() {
    return [](int, auto) { return true; };
  }

  explicit FaultyStore(std::shared_ptr<Engine::MemoryPreferenceStore> disk, Rule refuse = {})
      : m_disk(std::move(disk)), m_refuse(std::move(refuse)) {}

  void SetRule(Rule refuse) { m_refuse = std::move(refuse); }
  // While set, every read fails (and is logged), as a store that cannot be read does.
  bool failReads = false;
  int writes() const { return m_writes; }
  int refused() const { return m_refused; }

  bool HasKey(std::string_view key) override { return !ReadFails(key) && m_disk->HasKey(key); }
  std::optional<int> GetInt(std::string_view key) override {
    return ReadFails(key) ? std::nullopt : m_disk->GetInt(key);
  }
  std::optional<std::string> GetString(std::string_view key) override {
    return ReadFails(key) ? std::nullopt : m_disk->GetString(key);
  }
  int FailedReads() const override { return m_failedReads; }
  using PreferenceStore::Write;
  bool Write(std::span<const Engine::PreferenceWrite> writes) override {
    return Refused(writes) ? false : m_disk->Write(writes);
  }
  bool DeleteKey(std::string_view key) override { return Refused({}) ? false : m_disk->DeleteKey(key); }
  std::string Describe() const override { return "faulty"; }

 private:
  bool Refused(std::span<const Engine::PreferenceWrite> writes) {
    ++m_writes;
    if (!m_refuse || !m_refuse(m_writes, writes)) return false;
    ++m_refused;
    Engine::Log::Error("preferences: cannot write in faulty: write ", m_writes, " refused");
    return true;
  }

  bool ReadFails(std::string_view key) {
    if (!failReads) return false;
    ++m_failedReads;
    Engine::Log::Error("preferences: cannot read '", key, "' from faulty");
    return true;
  }

  std::shared_ptr<Engine::MemoryPreferenceStore> m_disk;
  int m_failedReads = 0;
  Rule m_refuse;
  int m_writes = 0;
  int m_refused = 0;
};

}  // namespace Tavrin::Testing
