/*
 * Routes the static preference calls to one process-wide store and builds the store that start-up
 * should use. The static calls reach it through Current(), which holds a memory store until
 * SetStore replaces it. OpenPreferenceStore only returns a store; it takes effect once the caller
 * hands it to SetStore. It finds a folder, creates it and opens the SQLite file inside, and a step
 * that reports failure ends in a logged error and a memory store, so the result is not null.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace Tavrin::Engine {
namespace {

// Built on first use, so a call made during static initialisation already finds a store.
std::unique_ptr<PreferenceStore>& Current() {
  static std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
  return store;
}

const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset; otherwise an empty XDG_DATA_HOME would give a path
  // relative to the working directory.
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// Empty when no folder can be named at all.
std::filesystem::path DataDir(const PreferenceLocation& location) {
  if (!location.folder.empty()) return location.folder;
  // The string belongs to SDL's allocator, so it is copied into a path before SDL_free. Null means
  // SDL found no folder, and the environment is tried next.
  if (char* dir = SDL_GetPrefPath(location.organisation.c_str(), location.application.c_str())) {
    std::filesystem::path path(dir);
    SDL_free(dir);
    return path;
  }
  if (const char* dir = Environment("XDG_DATA_HOME"))
    return std::filesystem::path(dir) / location.application;
  if (const char* home = Environment("HOME"))
    return std::filesystem::path(home) / ".local" / "share" / location.application;
  return {};
}

}  // namespace

void PlayerPrefs::SetStore(std::unique_ptr<PreferenceStore> store) {
  // The assignment destroys the previous store, which for a SQLite store means a checkpoint and a
  // close.
  Current() = store ? std::move(store) : std::make_unique<MemoryPreferenceStore>();
}

PreferenceStore& PlayerPrefs::Store() { return *Current(); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return Store().GetInt(key).value_or(defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  auto value = Store().GetString(key);
  return value ? std::move(*value) : std::string(defaultValue);
}

bool PlayerPrefs::SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  return Store().SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

bool PlayerPrefs::DeleteKey(std::string_view key) { return Store().DeleteKey(key); }

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const PreferenceLocation& location) {
  constexpr const char* kFallback = "; playing with an in-memory store";
  const std::filesystem::path dir = DataDir(location);
  if (dir.empty()) {
    Log::Error("preferences: no data folder (no preference path, XDG_DATA_HOME or HOME)", kFallback);
    return std::make_unique<MemoryPreferenceStore>();
  }
  std::error_code failure;
  // The error_code overload reports failure without throwing, and a folder that already exists is
  // no failure.
  std::filesystem::create_directories(dir, failure);
  if (failure) {
    Log::Error("preferences: cannot create folder ", dir.string(), ": ", failure.message(),
               kFallback);
    return std::make_unique<MemoryPreferenceStore>();
  }
  const std::string path = (dir / location.fileName).string();
  std::string error;
  if (auto store = SqlitePreferenceStore::Open(path, &error)) {
    Log::Info("preferences: ", path);
    return store;
  }
  Log::Error("preferences: ", error, kFallback, ", the file is left untouched");
  return std::make_unique<MemoryPreferenceStore>();
}

}  // namespace Tavrin::Engine
