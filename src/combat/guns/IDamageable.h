#pragma once
// What a shot, a skill or an enemy's weapon hits: enemies and the shield.
namespace Tavrin::Engine {
class SceneObject;
}

namespace Tavrin::Plumeward {

class IDamageable {
 public:
  virtual ~IDamageable() = default;
  virtual void TakeDamage(float damage) = 0;
};

// The first component of `object` that can be hurt, or null.
IDamageable* FindDamageable(const Engine::SceneObject& object);

}  // namespace Tavrin::Plumeward
