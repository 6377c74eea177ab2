#pragma once
// A gun's bullet: flies along its own +x at constant speed and, every physics
// step, sweeps the segment travelled since the last step with one ray cast
// against its target layers, so it cannot pass through a thin target between
// two steps. Only the first collider along the segment counts.
//
// A hit on a collider without an IDamageable changes nothing. A damaging hit
// spawns the hit effect (when the pool manager exists) and, with
// deactiveWhenHitted, ends the bullet. A disabled bullet (hit, or sent back by
// the play-area limit) forgets its hit and is parked at (1000, 1000, 0), away
// from every target, until a gun spawns it again.
#include <string>

#include "combat/guns/IDamageCreator.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace Tavrin::Engine {
class Collider2D;
}

namespace Tavrin::Plumeward {

class Projectile : public Engine::Component, public IDamageCreator {
 public:
  static constexpr Engine::Vec3 kParkPosition{1000, 1000, 0};

  Engine::LayerMask targetLayer;
  float speed = 10;  // world units per second
  float damage = 0;
  bool deactiveWhenHitted = true;
  std::string bodyHitPool;

  void Init(float newDamage);
  void RefreshLastPos();
  void DealDamage() override;
  void Checking(Engine::Collider2D& collisionTarget);

  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;

  const Engine::RaycastHit2D& lastHit() const { return m_lastHit; }
  Engine::Vec2 direction() const { return m_direction; }

 private:
  Engine::Vec2 m_lastPos;
  Engine::RaycastHit2D m_lastHit;
  Engine::Vec2 m_direction;
};

}  // namespace Tavrin::Plumeward
