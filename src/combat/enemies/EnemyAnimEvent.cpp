/*
 * Turns animation events, which arrive as method names, into calls on the enemy and its weapon;
 * unknown names go to the base class.
 */
#include "combat/enemies/EnemyAnimEvent.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyWeapon.h"

namespace Tavrin::Plumeward {

// Enemy::StopMove clears this flag, so each walk waits for its clip's event.
void EnemyAnimEvent::MoveTrigger() {
  if (Enemy* enemy = m_enemy.Get()) enemy->SetCanMove(true);
}

void EnemyAnimEvent::DealWeaponDamage() {
  Enemy* enemy = m_enemy.Get();
  EnemyWeapon* weapon = m_weapon.Get();
  if (enemy && weapon) weapon->DealDamage(enemy);
}

bool EnemyAnimEvent::ReceiveMessage(std::string_view method) {
  if (method == "MoveTrigger") {
    MoveTrigger();
    return true;
  }
  if (method == "DealWeaponDamage") {
    DealWeaponDamage();
    return true;
  }
  return Component::ReceiveMessage(method);
}

}  // namespace Tavrin::Plumeward
