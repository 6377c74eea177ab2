#include "combat/skills/SkillBullet.h"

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
  return static_cast<float>(high > low ? Engine::Random::Range(low, high) : low);
}

void SkillBullet::DealDamage(float distanceToCheck) {
  if (distanceToCheck > kHitDistance) return;
  Engine::SceneObject* target = LiveTarget();
  if (!target) return;
  m_curSpeed = 0;
  const Engine::Vec3 at = target->transform().position();
  transform().SetPosition(at);
  if (IDamageable* damageable = FindDamageable(*target)) damageable->TakeDamage(m_damage);
  gameObject().SetActive(false);
  SpawnFromPool(m_hitPoolKey, at);
}

void SkillBullet::OnTriggerEnter2D(Engine::Collider2D& other) {
  if (LiveTarget() || !other.gameObject().CompareTag(GameTag::Enemy)) return;
  m_target = &other.gameObject();
}

}  // namespace Tavrin::Plumeward
