#pragma once
// A club, a blade, a fist: one RealDamage to the shield in range per blow.
#include "combat/enemies/EnemyWeapon.h"

namespace Tavrin::Plumeward {

class EnemyMeleeWeapon : public EnemyWeapon {
 public:
  void DealDamage(Enemy* enemy) override { HitShield(enemy); }
};

}  // namespace Tavrin::Plumeward
