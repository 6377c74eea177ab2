#pragma once
// Area damage around a pooled explosion. Each enable starts a new blow with an
// empty target list; every frame until a pass finds targets, DealDamage runs:
// the actors with a collider on m_checkingLayer inside m_damageRadius (each
// actor once, however many colliders it has), then for each in that order a
// ray from the centre towards it. The first collider the ray meets that is the
// target's (its own or a child's) takes the blow, scaled by the distance d from
// the centre to that hit point: Damage x (1 - d / m_damageRadius), clamped to
// 0..1, so nothing takes more than full damage. A collider of anything else met
// first, away from the centre, shields that target alone; a collider the centre
// lies in (the enemy the blast went off on) shields nothing.
// A pass that found targets is the blow's only one; with no actor in range the
// explosion keeps checking each frame while it lasts.
//
// Targets are held by handle and looked at again before each ray: one that a
// previous hit killed or took away is skipped. A hit's listeners may take the
// explosion itself away (or hand it out again): the pass then stops.
#include <cstdint>
#include <vector>

#include "combat/guns/IDamageCreator.h"
#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace Tavrin::Engine {
class Collider2D;
}

namespace Tavrin::Plumeward {

class Actor;

class ExplosionController : public Engine::Component, public IDamageCreator {
 public:
  Engine::LayerMask m_checkingLayer;
  float m_damageRadius = 1;  // world units

  float Damage() const { return m_damage; }
  void SetDamage(float damage) { m_damage = damage; }

  void DealDamage() override;
  // The distinct actors of the colliders inside the radius, in the query's order.
  const std::vector<Engine::Ref<Actor>>& ScanTargets();
  const std::vector<Engine::Ref<Actor>>& targets() const { return m_targets; }

  void OnEnable() override;
  void Update() override;

 private:
  float Falloff(float distance) const;
  // True when the blow reached `target`.
  bool Strike(Actor& target);

  float m_damage = 0;
  std::vector<Engine::Ref<Actor>> m_targets;
  // Counts enables, so a pass can tell its explosion was handed out again.
  uint32_t m_blow = 0;
  // Kept between passes so that a pass allocates nothing once they have grown.
  std::vector<Engine::Collider2D*> m_found;
  std::vector<Engine::RaycastHit2D> m_hits;
};

}  // namespace Tavrin::Plumeward
