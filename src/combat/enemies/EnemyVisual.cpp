#include "combat/enemies/EnemyVisual.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/FloatingDamage.h"
#include "combat/enemies/HealthBar.h"
#include "combat/enemies/PoolSpawn.h"
#include "data/stats/EnemyStatSO.h"
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavrin::Plumeward {

HealthBar* EnemyVisual::GetHealthBar() const { return m_healthBar.Get(); }

void EnemyVisual::Awake() { m_enemy = GetComponent<Enemy>(); }

void EnemyVisual::OnEnable() {
  if (Enemy* enemy = m_enemy.Get()) {
    enemy->OnLoadStat.Add(this, &EnemyVisual::HandleLoadStat);
    enemy->OnTakeDamge.Add(this, &EnemyVisual::HandleTakeDamage);
    enemy->OnDead.Add(this, &EnemyVisual::HandleDead);
  }
}

void EnemyVisual::OnDisable() {
  if (Enemy* enemy = m_enemy.Get()) {
    enemy->OnLoadStat.Remove(this, &EnemyVisual::HandleLoadStat);
    enemy->OnTakeDamge.Remove(this, &EnemyVisual::HandleTakeDamage);
    enemy->OnDead.Remove(this, &EnemyVisual::HandleDead);
  }
  ReleaseHealthBar();
  m_number.Reset();  // a number left rising where this life ended takes no hit of the next
}

void EnemyVisual::LateUpdate() {
  HealthBar* bar = m_healthBar.Get();
  // Where the enemy is drawn: it glides between physics steps, and so does its bar.
  if (bar && bar->gameObject().activeSelf())
    bar->transform().SetPosition(transform().RenderedPlacement().position + m_hpBarOffset);
}

void EnemyVisual::SpawnAppearVfx() { SpawnFromPool(m_appearVfx, transform().position()); }

void EnemyVisual::HandleLoadStat(const Stat& stat) {
  m_enemyStat = dynamic_cast<const EnemyStatSO*>(&stat);
  // Enemies walk along their lane: one lower on the screen stands nearer, over those above it.
  if (Engine::SpriteRenderer* body = m_body.Get())
    body->sortingOrder = kBodyOrder - static_cast<int>(std::lround(transform().position().y * 10));
  // Loaded twice in one life: the first bar is let go rather than left behind.
  ReleaseHealthBar();
  Engine::SceneObject* spawned = SpawnFromPool(m_healthBarPool, transform().position());
  if (!spawned) return;
  spawned->transform().SetLocalScale(m_hpBarScale);
  HealthBar* bar = spawned->GetComponent<HealthBar>();
  if (!bar) return;
  m_healthBar = bar;
  bar->Show(true);
  bar->SetRoot(&gameObject());
  bar->UpdateValue(1);
}

void EnemyVisual::HandleTakeDamage(float curHp) {
  HealthBar* bar = m_healthBar.Get();
  if (!m_enemyStat || !bar) return;
  bar->UpdateValue(curHp / m_enemyStat->RealHp());
  Enemy* enemy = m_enemy.Get();
  FloatingDamage* rising = m_number.Get();
  if (enemy && rising && FloatingDamage::Crowded() && rising->TakesMore(m_numberPlay)) {
    rising->AddDamage(enemy->DamageTaked());
    return;
  }
  Engine::SceneObject* point = bar->floatingDamagePoint.Get();
  const Engine::Vec3 at = point ? point->transform().position() : bar->transform().position();
  Engine::SceneObject* number = SpawnFromPool(m_damageTxtPool, at);
  FloatingDamage* damage = number ? number->GetComponent<FloatingDamage>() : nullptr;
  m_number = damage;
  if (!damage) return;
  m_numberPlay = damage->play();
  if (enemy) damage->UpdateDamageTxt(enemy->DamageTaked());
}

void EnemyVisual::HandleDead() {
  SpawnFromPool(m_deadVfxPool, transform().position());
  if (HealthBar* bar = m_healthBar.Get()) bar->Show(false);
}

void EnemyVisual::ReleaseHealthBar() {
  if (HealthBar* bar = m_healthBar.Get()) bar->gameObject().SetActive(false);
  m_healthBar.Reset();
}

}  // namespace Tavrin::Plumeward
