/*
 * Splits an attack in two: the physics step remembers the shield in range, and the blow, called
 * later by the animation event, uses that result without searching again.
 */
#include "combat/enemies/EnemyWeapon.h"

#include "combat/enemies/Enemy.h"
#include "combat/guns/IDamageable.h"
#include "data/stats/EnemyStatSO.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics2D.h"

namespace Tavrin::Plumeward {

void EnemyWeapon::ShieldHittedCheck() {
  const Engine::Vec3 at = transform().position();
  m_shiedlHitted = Engine::Physics2D::OverlapCircle({at.x, at.y}, searchRadius, shieldLayer);
}

bool EnemyWeapon::HitShield(Enemy* enemy) {
  Engine::Collider2D* shield = m_shiedlHitted.Get();
  if (!enemy || !shield || !enemy->CurStat()) return false;
  if (auto* target = shield->gameObject().GetComponent<IDamageable>()) target->TakeDamage(enemy->CurStat()->RealDamage());
  // True means a shield was in range, even if it has no IDamageable to hurt.
  return true;
}

}  // namespace Tavrin::Plumeward
