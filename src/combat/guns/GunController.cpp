/*
 * Fires bursts through a coroutine while a separate per-frame countdown holds back the next burst.
 * Init comes first, as it sets the gun id that LoadStats checks and loads the record before the
 * bonuses are computed from it. ShootTrigger then starts Burst, which calls ShootCore for each
 * shot, and ShootCore spawns the bullets, rolls their damage and raises OnShoot.
 */
#include "combat/guns/GunController.h"

#include "combat/guns/GunBonusReceiver.h"
#include "combat/guns/Projectile.h"
#include "data/stats/GunStatSO.h"
#include "engine/core/SceneObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "pooling/PoolersManager.h"

namespace Tavrin::Plumeward {

void GunController::Awake() { m_bonusReceiver = GetComponent<GunBonusReceiver>(); }

void GunController::Update() { ReduceFirerate(); }

void GunController::OnDisable() {
  // The burst routine ends with the object: nothing would clear IsShooting,
  // and the unit would wait in Shoot for a burst that never finishes.
  m_isShooting = false;
}

void GunController::Init(int gunId) {
  m_curGunId = gunId;
  LoadStats(gunId);
  if (GunBonusReceiver* bonus = m_bonusReceiver.Get()) bonus->UpdateSkillBoosterBonus();
}

void GunController::LoadStats(int gunId) {
  if (!m_stat || gunId != m_curGunId) return;
  m_stat->Load(gunId);
  m_curFireRate = m_stat->fireRate;
  m_curDamage = m_stat->damage;
  m_canShoot = false;
  m_critDamage = m_stat->damage * 2;
  m_bulletCounter = m_stat->numberOfBullets;
}

void GunController::ShootTrigger() {
  m_canShoot = true;
  if (m_isShooted) return;
  m_bulletCounter = m_stat ? m_stat->numberOfBullets : 0;
  // The countdown uses up m_curFireRate itself, so a new burst takes a fresh interval from the
  // receiver; with the jitter below, 0.5 becomes 0.45 to 0.55.
  if (const GunBonusReceiver* bonus = m_bonusReceiver.Get()) m_curFireRate = bonus->GetRealFireRate();
  m_curFireRate += Engine::Random::Range(-0.05f, 0.05f);
  Shoot();
}

void GunController::Shoot() {
  if (m_isShooted) return;
  m_isShooted = true;
  StartRoutine(Burst());
}

Engine::Routine GunController::Burst() {
  while (m_bulletCounter > 0) {
    co_await Engine::WaitSeconds{Engine::Random::Range(0.08f, 0.2f)};
    ShootCore();
    m_isShooting = true;
    --m_bulletCounter;
  }
  co_await Engine::WaitSeconds{Engine::Random::Range(0.08f, 0.12f)};
  m_isShooting = false;
}

void GunController::ShootCore() {
  Cistern::PoolersManager* pools = Cistern::PoolersManager::Ins();
  for (const auto& ref : shootingPoints) {
    Engine::SceneObject* point = ref.Get();
    if (!point) continue;
    Engine::SceneObject* bullet =
        pools ? pools->Spawn(Cistern::PoolerTarget::NONE, bulletPoolKey, point->transform().position(), {}, nullptr)
              : nullptr;
    // A failed spawn ends the whole shot, not just this point: later points fire nothing, and
    // OnShoot is not raised for them.
    if (!bullet) return;
    if (Projectile* projectile = bullet->GetComponent<Projectile>()) {
      projectile->damage = GetRealDamage();
      // The bullet was just moved to the muzzle; without this its first sweep would start from a
      // stale position.
      projectile->RefreshLastPos();
    }
    OnShoot.Invoke(&point->transform());
  }
}

float GunController::GetRealDamage() const {
  const GunBonusReceiver* bonus = m_bonusReceiver.Get();
  if (!bonus) return m_curDamage;
  const float critRate = m_stat ? m_stat->critRate : 0;
  // A roll up to critRate is a crit, so 0.25 makes about one bullet in four a crit.
  return Engine::Random::Range(0.0f, 1.0f) <= critRate ? bonus->GetRealCritDamage() : bonus->GetRealNormalDamage();
}

void GunController::StopShoot() {
  StopAllRoutines();
  // A stopped burst can no longer clear this itself.
  m_isShooting = false;
  m_canShoot = false;
}

void GunController::ReduceFirerate() {
  if (!m_isShooted || !m_canShoot) return;
  m_curFireRate -= Engine::Time::deltaTime();
  if (m_curFireRate <= 0) m_isShooted = false;
}

}  // namespace Tavrin::Plumeward
