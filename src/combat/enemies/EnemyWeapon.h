#pragma once
// What an enemy attacks with. Each physics step it looks for the shield within
// searchRadius of its position; the attack clip's event deals the blow.
#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"

namespace Tavrin::Plumeward {

class Enemy;

class EnemyWeapon : public Engine::Component {
 public:
  Engine::LayerMask shieldLayer;
  float searchRadius = 0;

  void FixedUpdate() override { ShieldHittedCheck(); }
  void OnDisable() override { m_shiedlHitted.Reset(); }

  virtual void ShieldHittedCheck();
  // The blow; the base deals none.
  virtual void DealDamage(Enemy* enemy) { (void)enemy; }

 protected:
  // The blow's damage to the shield in range: false, dealing nothing, without
  // the enemy, the shield in range or the enemy's record.
  bool HitShield(Enemy* enemy);

  // The shield's collider found in range at the last physics step, or none.
  Engine::Ref<Engine::Collider2D> m_shiedlHitted;
};

}  // namespace Tavrin::Plumeward
