#pragma once
// Finding scene objects by name in the current world, active or not.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Tavrin::Testing {

inline Engine::SceneObject* FindUnder(Engine::Transform& t, const std::string& name) {
  if (t.gameObject().name() == name) return &t.gameObject();
  for (Engine::Transform* child : t.children())
    if (Engine::SceneObject* found = FindUnder(*child, name)) return found;
  return nullptr;
}

// The first object of that name, in creation order of the roots.
inline Engine::SceneObject* Find(const std::string& name) {
  std::vector<Engine::SceneObject*> roots;
  Engine::World::Current().GetRoots(roots);
  for (Engine::SceneObject* root : roots)
    if (Engine::SceneObject* found = FindUnder(root->transform(), name)) return found;
  return nullptr;
}

}  // namespace Tavrin::Testing
