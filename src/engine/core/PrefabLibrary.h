#pragma once
// Prefabs by name, for data that names what to build (pool templates, dialog
// templates). Code registers a recipe per name at start-up; a name registered
// again replaces the earlier recipe, and copies are named after the prefab.
// Process-wide: registrations outlive applications. A prefab found stays alive
// while the caller holds it, so a recipe may register prefabs while it runs,
// its own name included.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Prefab.h"

namespace Tavrin::Engine {

class PrefabLibrary {
 public:
  PrefabLibrary() = delete;

  static void Register(std::string name, Prefab::Recipe recipe);
  // Null when no prefab of that name was registered.
  static std::shared_ptr<const Prefab> Find(std::string_view name);
};

}  // namespace Tavrin::Engine
