/*
 * Picks the preference store's folder from the command line or the environment.
 */
#include "app/StoreLocation.h"

#include <cstdlib>

namespace Tavrin::Plumeward {

Engine::PreferenceLocation GameStoreLocation(const CommandLine& options) {
  Engine::PreferenceLocation location{options.dataDir, "Plumeward", "plumeward", "plumeward.db"};
  // getenv gives null for an unset variable, which must not be assigned.
  if (location.folder.empty())
    if (const char* dir = std::getenv("PLUMEWARD_DATA_DIR"); dir != nullptr) location.folder = dir;
  return location;
}

}  // namespace Tavrin::Plumeward
