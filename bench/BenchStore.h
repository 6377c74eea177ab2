#pragma once
// The preference store a benchmark runs on: the real SQLite store (WAL,
// synchronous=FULL) in a fresh folder of its own, removed afterwards, or none
// (PlayerPrefs' in-memory fallback).
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace Tavrin::Bench {

class BenchStore {
 public:
  BenchStore(bool sqlite, const std::string& folderName) {
    if (!sqlite) {
      Engine::PlayerPrefs::SetStore(nullptr);
      return;
    }
    m_dir = std::filesystem::temp_directory_path() / folderName;
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    std::string error;
    auto store = Engine::SqlitePreferenceStore::Open((m_dir / "plumeward.db").string(), &error);
    if (!store) throw std::runtime_error(error);
    Engine::PlayerPrefs::SetStore(std::move(store));
  }
  ~BenchStore() {
    Engine::PlayerPrefs::SetStore(nullptr);
    if (!m_dir.empty()) std::filesystem::remove_all(m_dir);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

 private:
  std::filesystem::path m_dir;
};

}  // namespace Tavrin::Bench
