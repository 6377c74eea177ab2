/*
 * Holds the target and damage given by Init and carries out the hit that the rain skills' bullets
 * share. Derived classes measure the distance in Move and pass it to DealDamage, which retires the
 * bullet and delivers the damage by one route, the blast or the target itself.
 */
#include "combat/skills/SkillBullet.h"

#include "combat/effects/ExplosionController.h"
#include "combat/enemies/PoolSpawn.h"
#include "combat/guns/IDamageable.h"
#include "content/GameLayers.h"
#include "engine/physics/Collider2D.h"
#include "engine/random/Random.h"

namespace Tavrin::Plumeward {

void SkillBullet::Init(const Engine::Ref<Engine::SceneObject>& target, float damage) {
  m_target = target;
  m_damage = damage;
}

Engine::SceneObject* SkillBullet::LiveTarget() const {
  Engine::SceneObject* target = m_target.Get();
  return target && target->activeInHierarchy() && !target->IsDestroying() ? target : nullptr;
}

float SkillBullet::DrawSpeed() const {
  const int low = static_cast<int>(m_minSpeed), high = static_cast<int>(m_maxSpeed);
  // Bounds of 8 and 12 draw 8, 9, 10 or 11. Bounds that truncate to the same number, such as 8.2
  // and 8.9, give 8 without a draw.
  return static_cast<float>(high > low ? Engine::Random::Range(low, high) : low);
}

void SkillBullet::DealDamage(float distanceToCheck) {
  if (distanceToCheck > kHitDistance) return;
  Engine::SceneObject* target = LiveTarget();
  if (!target) return;
  m_curSpeed = 0;
  const Engine::Vec3 at = target->transform().position();
  // Kept as a Ref and looked up again below, in case the target is gone once the effect has
  // spawned.
  const Engine::Ref<Engine::SceneObject> struck = target;
  transform().SetPosition(at);
  gameObject().SetActive(false);
  Engine::SceneObject* effect = SpawnFromPool(m_hitPoolKey, at);
  if (auto* blast = effect ? effect->GetComponent<ExplosionController>() : nullptr) {
    blast->SetDamage(m_damage);
    // The blast carries the damage from here; going on would hurt the target twice.
    return;
  }
  if (Engine::SceneObject* hit = struck.Get())
    if (IDamageable* damageable = FindDamageable(*hit)) damageable->TakeDamage(m_damage);
}

void SkillBullet::OnTriggerEnter2D(Engine::Collider2D& other) {
  // While the target lives, touching other enemies changes nothing. Afterwards only the target is
  // replaced, and the damage from Init stays.
  if (LiveTarget() || !other.gameObject().CompareTag(GameTag::Enemy)) return;
  m_target = &other.gameObject();
}

}  // namespace Tavrin::Plumeward
