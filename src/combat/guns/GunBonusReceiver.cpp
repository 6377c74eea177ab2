/*
 * Keeps a snapshot of the skill bonuses and booster flags, and works out damage and fire interval
 * from it whenever the gun asks. The base values are read from the gun at each call, so only the
 * bonuses and flags are cached. Without a gun or a stat record the base counts as 0.
 */
#include "combat/guns/GunBonusReceiver.h"

#include "combat/guns/GunController.h"
#include "data/DataGroup.h"
#include "data/stats/GunStatSO.h"
#include "engine/random/Random.h"
#include "foundation/ActionIds.h"
#include "progression/IBoosterQuery.h"

namespace Tavrin::Plumeward {
namespace {
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

float SkillBonus(PassiveSkillType type, float value) {
  const DataGroup* data = DataGroup::Ins();
  return data ? data->GetSkillBonus(type, value) : 0;
}
}  // namespace

GunBonusReceiver::GunBonusReceiver() : m_OnSkillBoosterUpdate(this, &GunBonusReceiver::OnSkillBoosterUpdate) {}

void GunBonusReceiver::Awake() { m_gunController = GetComponent<GunController>(); }

void GunBonusReceiver::RegisterEvents() {
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE, m_OnSkillBoosterUpdate);
}

void GunBonusReceiver::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE, m_OnSkillBoosterUpdate);
}

// The gun must have loaded its stats before this runs, since both bonuses are computed from its
// damage and crit damage; GunController::Init keeps that order.
void GunBonusReceiver::UpdateSkillBoosterBonus() {
  const GunController* gun = m_gunController.Get();
  const GunStatSO* stat = gun ? gun->Stat() : nullptr;
  m_damageBonusFromSkill = SkillBonus(PassiveSkillType::GUN_DAMAGE_UP, stat ? stat->damage : 0);
  m_critDamageBonusFromSkill = SkillBonus(PassiveSkillType::CRIT_DAMAGE_UP, gun ? gun->CritDamage() : 0);
  m_isDoubleDamageActive = IsBoosterActive(BoosterType::DOUBLE_GUN_DAMAGE);
  m_isDoubleFireRateActive = IsBoosterActive(BoosterType::DOUBLE_GUN_FIRE_RATE);
}

float GunBonusReceiver::Missed(float base) const {
  const GunController* gun = m_gunController.Get();
  const GunStatSO* stat = gun ? gun->Stat() : nullptr;
  // damageMissRange is a fraction, not an amount: at 0.2 a base of 50 ends between 40 and 50.
  const float miss = Engine::Random::Range(0.0f, stat ? stat->damageMissRange : 0);
  return base - miss * base;
}

float GunBonusReceiver::GetRealNormalDamage() const {
  const GunController* gun = m_gunController.Get();
  const GunStatSO* stat = gun ? gun->Stat() : nullptr;
  const float damage = stat ? stat->damage : 0;
  // With damage 10, a skill bonus of 3 and the booster on, 10 * 2 + 3 = 23 goes into the miss
  // roll.
  return Missed((m_isDoubleDamageActive ? damage * 2 : damage) + m_damageBonusFromSkill);
}

float GunBonusReceiver::GetRealCritDamage() const {
  const GunController* gun = m_gunController.Get();
  const float crit = gun ? gun->CritDamage() : 0;
  // A crit gets both skill bonuses: crit 20 with bonuses 5 and 3 and the booster on gives 48
  // before the miss.
  return Missed((m_isDoubleDamageActive ? crit * 2 : crit) + m_critDamageBonusFromSkill + m_damageBonusFromSkill);
}

float GunBonusReceiver::GetRealFireRate() const {
  const GunController* gun = m_gunController.Get();
  const GunStatSO* stat = gun ? gun->Stat() : nullptr;
  const float fireRate = stat ? stat->fireRate : 0;
  return m_isDoubleFireRateActive ? fireRate * 0.5f : fireRate;
}

}  // namespace Tavrin::Plumeward
