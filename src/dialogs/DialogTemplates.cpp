#include "dialogs/DialogTemplates.h"

#include <utility>

#include "engine/core/PrefabLibrary.h"

namespace Tavrin::Panekit {

void DialogTemplates::Register(std::string name, Engine::Prefab::Recipe recipe) {
  Engine::PrefabLibrary::Register(std::move(name), std::move(recipe));
}

std::shared_ptr<const Engine::Prefab::Recipe> DialogTemplates::Find(std::string_view name) {
  std::shared_ptr<const Engine::Prefab> prefab = Engine::PrefabLibrary::Find(name);
  if (!prefab) return nullptr;
  // Shares the prefab's lifetime: the recipe lives as long as the caller holds it.
  return {prefab, &prefab->recipe()};
}

}  // namespace Tavrin::Panekit
