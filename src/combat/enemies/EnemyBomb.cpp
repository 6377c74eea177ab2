/*
 * The blow calls Dead() directly, whatever hit points remain, and only after HitShield has
 * succeeded, which also rules out a null enemy.
 */
#include "combat/enemies/EnemyBomb.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/PoolSpawn.h"
#include "engine/core/SceneObject.h"

namespace Tavrin::Plumeward {

void EnemyBomb::DealDamage(Enemy* enemy) {
  if (!HitShield(enemy)) return;
  enemy->Dead();
  SpawnFromPool(m_explosionVfxPool, transform().position());
}

}  // namespace Tavrin::Plumeward
