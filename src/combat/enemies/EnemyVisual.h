#pragma once
// What a player sees of an enemy beyond its body: the appear and death effects,
// a pooled hit-point bar that follows it (placed after every other update), and
// a floating number per hit (in a crowd of numbers, a hit adds to the enemy's
// number still rising: FloatingDamage). Listens to the enemy's own events
// while live; when the enemy goes, so does its bar. Without a bar no numbers
// are shown.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class SpriteRenderer;
}

namespace Tavrin::Plumeward {

class Enemy;
class EnemyStatSO;
class FloatingDamage;
class HealthBar;
class Stat;

class EnemyVisual : public Engine::Component {
 public:
  std::string m_appearVfx;
  std::string m_damageTxtPool;
  std::string m_healthBarPool;
  Engine::Vec3 m_hpBarOffset;
  Engine::Vec3 m_hpBarScale{1, 1, 1};
  std::string m_deadVfxPool;
  // The enemy's drawing, ordered by its height on the screen at each spawn.
  Engine::Ref<Engine::SpriteRenderer> m_body;
  static constexpr int kBodyOrder = 100;

  HealthBar* GetHealthBar() const;

  void SpawnAppearVfx();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void HandleLoadStat(const Stat& stat);
  void HandleTakeDamage(float curHp);
  void HandleDead();
  void ReleaseHealthBar();

  Engine::Ref<HealthBar> m_healthBar;
  // The last number handed out for this enemy, and which hand-out of its copy.
  Engine::Ref<FloatingDamage> m_number;
  uint64_t m_numberPlay = 0;
  Engine::Ref<Enemy> m_enemy;
  const EnemyStatSO* m_enemyStat = nullptr;  // the catalogue's record
};

}  // namespace Tavrin::Plumeward
