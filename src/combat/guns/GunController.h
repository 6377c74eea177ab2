#pragma once
// A unit's gun: bursts of bullets from the pools, a fire interval counted from
// the start of one burst to the start of the next, and a damage roll per bullet.
//
// Clocks: ShootTrigger allows the countdown (can-shoot) and, when no burst is
// counting down (IsShooted clear), starts one: the burst routine fires
// numberOfBullets shots 0.08..0.2 s apart, one bullet per shooting point each,
// then clears IsShooting after 0.08..0.12 s. Each frame the countdown runs
// while IsShooted and can-shoot are both set; at 0 it clears IsShooted.
//
// IsShooted and the countdown survive StopShoot, Init and a return to the
// pool: a copy handed out again first counts down a full fireRate. The burst
// does not survive its object's deactivation, and neither does IsShooting.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handler.h"

namespace Tavrin::Engine {
class SceneObject;
class Transform;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class GunBonusReceiver;
class GunStatSO;

class GunController : public Engine::Component {
 public:
  // The gun's shared record, owned by the catalogue, which outlives every scene.
  GunStatSO* m_stat = nullptr;
  // One bullet leaves each point per shot, in this order; gone points are skipped.
  std::vector<Engine::Ref<Engine::SceneObject>> shootingPoints;
  std::string bulletPoolKey;

  // Once per bullet, with the point it left from.
  Engine::Event<Engine::Transform*> OnShoot;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  // Remembers the gun id, loads its stats and refreshes the bonuses.
  void Init(int gunId);
  // Only for the gun id it was initialised with: reloads the record from the
  // player record and resets interval, damage, crit and bullet count.
  void LoadStats(int gunId);
  void ShootTrigger();
  void Shoot();
  void ShootCore();
  float GetRealDamage() const;
  void StopShoot();

  GunStatSO* Stat() const { return m_stat; }
  float CritDamage() const { return m_critDamage; }
  bool IsShooted() const { return m_isShooted; }
  bool IsShooting() const { return m_isShooting; }
  bool CanShoot() const { return m_canShoot; }
  float curFireRate() const { return m_curFireRate; }
  float curDamage() const { return m_curDamage; }
  int curGunId() const { return m_curGunId; }

 private:
  Engine::Routine Burst();
  void ReduceFirerate();

  Engine::Ref<GunBonusReceiver> m_bonusReceiver;
  float m_curFireRate = 0;
  float m_curDamage = 0;
  float m_critDamage = 0;
  int m_curGunId = 0;
  bool m_canShoot = false;
  bool m_isShooted = false;
  bool m_isShooting = false;
  int m_bulletCounter = 0;
};

}  // namespace Tavrin::Plumeward
