/*
 * Builds an object tree by running the recipe on a new root between BeginConstruction and
 * EndConstruction, or returns null without a recipe.
 */
#include "engine/core/Prefab.h"

#include "engine/core/World.h"

namespace Tavrin::Engine {

SceneObject* Prefab::Instantiate(Transform* parent) const {
  if (!m_recipe) return nullptr;
  World& world = World::Current();
  SceneObject* root = world.CreateObject(m_name, parent);
  world.BeginConstruction(*root);
  m_recipe(*root);
  world.EndConstruction(*root);
  return root;
}

SceneObject* Prefab::Instantiate(Vec3 position, Transform* parent) const {
  if (!m_recipe) return nullptr;
  World& world = World::Current();
  SceneObject* root = world.CreateObject(m_name, parent);
  world.BeginConstruction(*root);
  m_recipe(*root);
  // Placed after the recipe, so it overrides a root position set there, and before
  // EndConstruction, so Awake sees it.
  root->transform().SetPosition(position);
  world.EndConstruction(*root);
  return root;
}

}  // namespace Tavrin::Engine
