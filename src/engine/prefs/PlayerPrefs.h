#pragma once
// The game's preference store behind static calls. It starts as a memory store;
// start-up replaces it with the one OpenPreferenceStore gives.
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace Tavrin::Engine {

class PlayerPrefs {
 public:
  // Null puts back a fresh memory store.
  static void SetStore(std::unique_ptr<PreferenceStore> store);
  // Never null; valid until the next SetStore.
  static PreferenceStore& Store();

  // Absent keys, and keys holding the other kind, read as the default.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static bool SetInt(std::string_view key, int value);
  static bool SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static bool DeleteKey(std::string_view key);
};

// Where the application keeps its store; the engine names no file or folder.
struct PreferenceLocation {
  std::string folder;        // used as it is when not empty
  std::string organisation;  // else the platform's data folder of this application
  std::string application;
  std::string fileName;
};

// Opens <folder>/<fileName>. The folder is location.folder if not empty, else SDL's
// preference path for the organisation and application, else
// $XDG_DATA_HOME/<application> or ~/.local/share/<application>; it is created if
// missing. When the file cannot be used this logs one error line and returns a
// memory store; the file is never changed.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const PreferenceLocation& location);

}  // namespace Tavrin::Engine
