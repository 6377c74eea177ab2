/*
 * Keeps prefabs in one process-wide registry, created on first use so registering during static
 * start-up works.
 */
#include "engine/core/PrefabLibrary.h"

#include <utility>

#include "engine/core/NamedRegistry.h"

namespace Tavrin::Engine {
namespace {

NamedRegistry<Prefab>& Registered() {
  static NamedRegistry<Prefab> prefabs;
  return prefabs;
}

}  // namespace

void PrefabLibrary::Register(std::string name, Prefab::Recipe recipe) {
  // Copies name rather than moving it, since the next line still needs it as the key.
  Prefab prefab(name, std::move(recipe));
  Registered().Register(std::move(name), std::move(prefab));
}

std::shared_ptr<const Prefab> PrefabLibrary::Find(std::string_view name) { return Registered().Find(name); }

}  // namespace Tavrin::Engine
