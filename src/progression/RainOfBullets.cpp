/*
 * The trigger event starts a routine that scans the circle, draws targets and fires bullets one at
 * a time with short waits between. The routine reads m_targets across those waits, so
 * GetRandomTarget must not be called while a volley is falling. Targets are held as Refs because
 * an enemy may be gone before its bullet is due.
 */
#include "progression/RainOfBullets.h"

#include <algorithm>

#include "combat/skills/SkillBullet.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "foundation/Helper.h"
#include "pooling/PoolersManager.h"

namespace Tavrin::Plumeward {

// The cast gives null for a missing or plain stat. It is made once, so a later change of skillStat
// goes unnoticed.
void RainOfBullets::Awake() { m_curStat = dynamic_cast<const RainOfBulletSO*>(skillStat); }

void RainOfBullets::OnEnable() { OnSkillTriggered().Add(this, &RainOfBullets::SpawnBullets); }

void RainOfBullets::OnDisable() { OnSkillTriggered().Remove(this, &RainOfBullets::SpawnBullets); }

const std::vector<Engine::Ref<Engine::SceneObject>>& RainOfBullets::ScanTargets() {
  Engine::Physics2D::OverlapCircleAll({m_centerPoint.x, m_centerPoint.y}, m_checkingRadius, m_checkingLayer, m_found);
  m_scanned.clear();
  for (Engine::Collider2D* collider : m_found) m_scanned.emplace_back(&collider->gameObject());
  return m_scanned;
}

const std::vector<Engine::Ref<Engine::SceneObject>>& RainOfBullets::GetRandomTarget() {
  m_targets.clear();
  if (!m_curStat) return m_targets;
  ScanTargets();
  // A negative count is clamped before the cast, which would otherwise make it huge. 5 bullets
  // with 3 scanned objects give n = 3.
  const size_t n = std::min(static_cast<size_t>(std::max(m_curStat->numberOfBullet, 0)), m_scanned.size());
  for (size_t i = 0; i < n; ++i) {
    const int pick = Engine::Random::Range(0, static_cast<int>(m_scanned.size()));
    m_targets.push_back(m_scanned[static_cast<size_t>(pick)]);
    // Erasing the drawn entry is what prevents a second draw of it.
    m_scanned.erase(m_scanned.begin() + pick);
  }
  return m_targets;
}

float RainOfBullets::GetRealDamage() const {
  if (!m_curStat) return 0;
  const float damage = static_cast<float>(m_curStat->damage);
  // Damage 100 with a miss range of 0.2 gives between 80 and 100.
  return damage - Engine::Random::Range(0.0f, m_curStat->damageMissRange) * damage;
}

void RainOfBullets::SpawnBullets() {
  // A volley still falling is superseded: both would draw into the one target list.
  StopRoutine(m_volley);
  m_volley = StartRoutine(Volley());
}

void RainOfBullets::ForceStop() {
  // The base resets only the timers; the routine would go on firing.
  StopRoutine(m_volley);
  SkillController::ForceStop();
}

Engine::Routine RainOfBullets::Volley() {
  GetRandomTarget();
  // A non-empty target list also proves m_curStat is set, so the loop and Fire read it unchecked.
  if (!m_targets.empty() && !m_spawnPoints.empty()) {
    for (int i = 0; i < m_curStat->numberOfBullet; ++i) {
      // 5 bullets on 3 targets go to 0, 1, 2, 0, 1.
      Fire(m_targets[static_cast<size_t>(i) % m_targets.size()]);
      co_await Engine::WaitSeconds{Engine::Random::Range(0.1f, 0.2f)};
    }
  }
  co_await Engine::NextFrame{};
}

void RainOfBullets::Fire(const Engine::Ref<Engine::SceneObject>& target) {
  Cistern::PoolersManager* pools = Cistern::PoolersManager::Ins();
  if (!pools) return;
  const Engine::Vec3 from = *Helper::GetRandom(m_spawnPoints);
  Engine::SceneObject* bullet = pools->Spawn(Cistern::PoolerTarget::NONE, m_curStat->bulletPoolKey, from);
  if (!bullet) return;
  if (Engine::SceneObject* aim = target.Get()) Helper::RotateFollowDirection(from, aim->transform().position(), &bullet->transform());
  if (auto* skillBullet = bullet->GetComponent<SkillBullet>()) skillBullet->Init(target, GetRealDamage());
}

}  // namespace Tavrin::Plumeward
