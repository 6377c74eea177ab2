#pragma once
// A recipe that builds an object tree. "A copy of a template" is a build from
// its recipe. Components are awoken only once the whole tree is configured, so
// Awake sees the values the recipe set, as it would on a copied template.
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"

namespace Tavrin::Engine {

class Prefab {
 public:
  using Recipe = std::function<void(SceneObject& root)>;

  Prefab() = default;
  Prefab(std::string name, Recipe recipe) : m_name(std::move(name)), m_recipe(std::move(recipe)) {}

  const std::string& name() const { return m_name; }
  const Recipe& recipe() const { return m_recipe; }
  explicit operator bool() const { return static_cast<bool>(m_recipe); }

  // Builds a copy under parent (or at the scene root). An active template copy
  // is awoken and enabled before Instantiate returns.
  SceneObject* Instantiate(Transform* parent = nullptr) const;
  SceneObject* Instantiate(Vec3 position, Transform* parent = nullptr) const;

  template <class T>
  T* Instantiate(Transform* parent = nullptr) const {
    SceneObject* o = Instantiate(parent);
    return o ? o->GetComponent<T>() : nullptr;
  }

 private:
  std::string m_name;
  Recipe m_recipe;
};

}  // namespace Tavrin::Engine
