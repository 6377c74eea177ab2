#pragma once
// Beside the enemy's animator: relays the walk clip's event (MoveTrigger: the
// feet are down, it may move) and the attack clip's (DealWeaponDamage: the blow).
#include <string_view>

#include "engine/core/Component.h"

namespace Tavrin::Plumeward {

class Enemy;
class EnemyWeapon;

class EnemyAnimEvent : public Engine::Component {
 public:
  Engine::Ref<Enemy> m_enemy;
  Engine::Ref<EnemyWeapon> m_weapon;

  void MoveTrigger();
  void DealWeaponDamage();

  bool ReceiveMessage(std::string_view method) override;
};

}  // namespace Tavrin::Plumeward
