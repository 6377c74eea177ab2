/*
 * Walks the object's components in their stored order and returns the first that also implements
 * IDamageable, found by dynamic_cast.
 */
#include "combat/guns/IDamageable.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Tavrin::Plumeward {

IDamageable* FindDamageable(const Engine::SceneObject& object) {
  for (const auto& c : object.components())
    if (auto* damageable = dynamic_cast<IDamageable*>(c.get())) return damageable;
  return nullptr;
}

}  // namespace Tavrin::Plumeward
