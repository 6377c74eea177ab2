#pragma once
// Where the game keeps its preference store.
#include "app/CommandLine.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Tavrin::Plumeward {

// plumeward.db in --data-dir, else in $PLUMEWARD_DATA_DIR (when not empty), else
// in the platform's data folder for Plumeward.
Engine::PreferenceLocation GameStoreLocation(const CommandLine& options);

}  // namespace Tavrin::Plumeward
