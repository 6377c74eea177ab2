#pragma once
// A bullet of a rain skill (pooled). Init gives it its target and damage; it
// hits when within 0.16 world units of a live target: placed on it, the
// bullet deactivated (back to its pool), the hit effect taken from
// m_hitPoolKey where it struck, and the damage dealt: by the hit effect when
// it is an area blast (ExplosionController, which is handed the damage and
// deals it in full to the target it went off on, less to those around),
// otherwise to the target's IDamageable.
// While its target is gone (deactivated or destroyed), the first collider
// tagged "Enemy" its trigger touches becomes the new target.
//
// Speeds are whole numbers drawn from [m_minSpeed, m_maxSpeed) (truncated;
// equal bounds give that bound). A bullet that never hits leaves the play
// area or ends with the lifetime its prefab gives it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Tavrin::Plumeward {

class SkillBullet : public Engine::Component {
 public:
  static constexpr float kHitDistance = 0.16f;

  float m_minSpeed = 8;
  float m_maxSpeed = 12;
  std::string m_hitPoolKey;

  virtual void Init(const Engine::Ref<Engine::SceneObject>& target, float damage);
  virtual void Move() {}
  virtual void DealDamage(float distanceToCheck);
  void OnTriggerEnter2D(Engine::Collider2D& other) override;

  Engine::SceneObject* target() const { return m_target.Get(); }
  float damage() const { return m_damage; }
  float curSpeed() const { return m_curSpeed; }

 protected:
  // The target, while it is live in the scene; null otherwise.
  Engine::SceneObject* LiveTarget() const;
  // A whole number of [m_minSpeed, m_maxSpeed).
  float DrawSpeed() const;

  float m_curSpeed = 0;
  float m_damage = 0;
  Engine::Ref<Engine::SceneObject> m_target;
};

}  // namespace Tavrin::Plumeward
