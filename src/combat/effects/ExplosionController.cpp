/*
 * Deals one blow of area damage per enable. Update calls DealDamage until ScanTargets finds
 * someone; Strike then casts a ray for each target and applies the damage scaled by Falloff.
 */
#include "combat/effects/ExplosionController.h"

#include <algorithm>

#include "combat/enemies/Actor.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Tavrin::Plumeward {
namespace {

Engine::Vec2 Flat(Engine::Vec3 v) { return {v.x, v.y}; }

Actor* OwnerOf(const Engine::Collider2D& collider) { return collider.gameObject().GetComponentInParent<Actor>(); }

}  // namespace

void ExplosionController::OnEnable() {
  ++m_blow;
  m_targets.clear();
}

void ExplosionController::Update() {
  // A non-empty list marks the blow as spent, even when each target in it was shielded.
  if (m_targets.empty()) DealDamage();
}

const std::vector<Engine::Ref<Actor>>& ExplosionController::ScanTargets() {
  Engine::Physics2D::OverlapCircleAll(Flat(transform().position()), m_damageRadius, m_checkingLayer, m_found);
  m_targets.clear();
  for (const Engine::Collider2D* collider : m_found) {
    Actor* actor = OwnerOf(*collider);
    if (actor && std::find(m_targets.begin(), m_targets.end(), Engine::Ref<Actor>(actor)) == m_targets.end())
      m_targets.emplace_back(actor);
  }
  return m_targets;
}

void ExplosionController::DealDamage() {
  // Kept to compare after each hit: TakeDamage may lead to a new enable, which raises m_blow and
  // clears m_targets under this loop.
  const uint32_t blow = m_blow;
  ScanTargets();
  for (size_t i = 0; i < m_targets.size(); ++i) {
    Actor* target = m_targets[i].Get();
    if (!target || !target->isActiveAndEnabled()) continue;
    if (Strike(*target) && (m_blow != blow || !isActiveAndEnabled())) return;
  }
}

bool ExplosionController::Strike(Actor& target) {
  const Engine::Vec2 centre = Flat(transform().position());
  const Engine::Vec2 toTarget = Flat(target.transform().position()) - centre;
  Engine::Physics2D::RaycastAll(centre, toTarget, m_damageRadius, m_checkingLayer, m_hits);
  for (const Engine::RaycastHit2D& hit : m_hits) {
    const Engine::Collider2D* collider = hit.collider.Get();
    if (!collider) continue;
    if (OwnerOf(*collider) == &target) {
      target.TakeDamage(m_damage * Falloff(hit.distance));
      return true;
    }
    // Distance 0 means the ray began inside this collider, so the search goes on; anything farther
    // out blocks it.
    if (hit.distance > 0) return false;
  }
  return false;
}

float ExplosionController::Falloff(float distance) const {
  // Avoids dividing by a zero radius; the hit then counts in full.
  if (m_damageRadius <= 0) return 1;
  // With a radius of 4, a hit at distance 1 keeps 0.75 of the damage.
  return std::clamp(1 - distance / m_damageRadius, 0.0f, 1.0f);
}

}  // namespace Tavrin::Plumeward
