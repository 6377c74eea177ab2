#pragma once
// The bomber's barrel: the blow damages the shield in range once, the bomber
// dies with it (the full death payout) and an explosion is taken from
// m_explosionVfxPool at the weapon. With no shield in range nothing happens.
#include <string>

#include "combat/enemies/EnemyWeapon.h"

namespace Tavrin::Plumeward {

class EnemyBomb : public EnemyWeapon {
 public:
  std::string m_explosionVfxPool;

  void DealDamage(Enemy* enemy) override;
};

}  // namespace Tavrin::Plumeward
