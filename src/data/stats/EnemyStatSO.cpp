/*
 * Computes an enemy's stats as a base plus a sum of level steps. The Real getters take the level
 * from the player record and leave the stored fields alone. The preview operations count with
 * editorLevel and overwrite hp, damage and attackSpeed, so TrackingStats must first save the
 * starting values that UpgradeCore builds on.
 */
#include "data/stats/EnemyStatSO.h"

#include "data/UserDataHandler.h"
#include "engine/random/Random.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {
namespace {

// step × UpgradeForm(i, factor) for i = 0 .. lastLevel, added in ascending i.
float SumOfSteps(float step, float factor, int lastLevel) {
  float sum = 0;
  // A lastLevel of -1 runs no pass and gives 0, so editorLevel 0 previews the bare base.
  for (int i = 0; i <= lastLevel; ++i) sum += step * Helper::UpgradeForm(i, factor);
  return sum;
}

int CurrentLevelIndex() {
  const auto* user = UserDataHandler::Ins();
  return user != nullptr ? user->curLevelId : 0;
}

}  // namespace

float EnemyStatSO::RealHp() const { return hp + SumOfSteps(hpUpRate, hpUpFactor, CurrentLevelIndex()); }

float EnemyStatSO::RealDamage() const {
  const float grown = damage + SumOfSteps(damageUp, damageUpFactor, CurrentLevelIndex());
  // With grown damage 10 and a drawn fraction of 0.2, the hit is 10 - 10 × 0.2 = 8.
  const float miss = Engine::Random::Range(0.0f, damageMissRange);
  return grown - grown * miss;
}

float EnemyStatSO::RealAttackSpeed() const {
  const float grown = attackSpeed + SumOfSteps(attackSpeedUp, attackSpeedUpFactor, CurrentLevelIndex());
  // With bounds 0.3 and 0.8, a grown value of 0.2 gives 0.3.
  if (grown < minAttackSpeed) return minAttackSpeed;
  if (grown > attackSpeed) return attackSpeed;
  return grown;
}

float EnemyStatSO::RealHpEditor() const { return hp + SumOfSteps(hpUpRate, hpUpFactor, editorLevel - 1); }

float EnemyStatSO::RealDamageEditor() const {
  return damage + SumOfSteps(damageUp, damageUpFactor, editorLevel - 1);
}

float EnemyStatSO::RealAttackSpeedEditor() const {
  return attackSpeed + SumOfSteps(attackSpeedUp, attackSpeedUpFactor, editorLevel - 1);
}

void EnemyStatSO::TrackingStats() {
  m_staringHp = hp;
  m_staringDamage = damage;
  m_staringAttackSpeed = attackSpeed;
}

void EnemyStatSO::LoadOrigianlStats() {
  hp = m_staringHp;
  damage = m_staringDamage;
  attackSpeed = m_staringAttackSpeed;
}

void EnemyStatSO::Upgrade(const StatCallback& /*Success*/, const StatCallback& /*Failed*/) {
  if (editorLevel <= 0) TrackingStats();
  UpgradeCore();
}

void EnemyStatSO::UpgradeCore() {
  editorLevel += 1;
  // The level is raised first, so reaching level 3 sums i = 0 .. 2. Summing from the starting
  // value each time keeps earlier steps from being counted twice.
  hp = m_staringHp + SumOfSteps(hpUpRate, hpUpFactor, editorLevel - 1);
  damage = m_staringDamage + SumOfSteps(damageUp, damageUpFactor, editorLevel - 1);
  attackSpeed = m_staringAttackSpeed + SumOfSteps(attackSpeedUp, attackSpeedUpFactor, editorLevel - 1);
  if (attackSpeed < minAttackSpeed) attackSpeed = minAttackSpeed;
}

void EnemyStatSO::UpgradeToMax(const StatCallback& OnUpgrade) {
  TrackingStats();
  // UpgradeCore raises editorLevel by one each pass, which ends the loop; at the maximum already,
  // no pass runs and OnUpgrade is not called.
  while (!IsMaxLevel()) {
    LoadOrigianlStats();
    UpgradeCore();
    if (OnUpgrade) OnUpgrade();
  }
}

std::string EnemyStatSO::ToJson() const { return Engine::Json::ToJsonText(*this); }

void EnemyStatSO::Validate(const AssetCheck& check) const {
  check.NotEmpty("id", id);
  check.Positive("hp", hp);
  check.NonNegative("damage", damage);
  // A fraction above 1 could turn an attack's damage negative.
  check.InRange("damageMissRange", damageMissRange, 0, 1);
  check.Positive("moveSpeed", moveSpeed);
  check.Positive("attackSpeed", attackSpeed);
  // Skipped when attackSpeed itself is wrong, since it is the upper bound here and would cause a
  // second, misleading finding.
  if (attackSpeed > 0) check.InRange("minAttackSpeed", minAttackSpeed, 0, attackSpeed);
  check.NonNegative("editorMaxLevel", editorMaxLevel);
  check.InRange("editorLevel", editorLevel, 0, editorMaxLevel);
  check.NonNegative("coinBonusMultier", coinBonusMultier);
  check.NonNegative("hpUpRate", hpUpRate);
  check.NonNegative("damageUp", damageUp);
  check.GrowthFactor("hpUpFactor", hpUpFactor);
  check.GrowthFactor("damageUpFactor", damageUpFactor);
  check.GrowthFactor("attackSpeedUpFactor", attackSpeedUpFactor);
}

}  // namespace Tavrin::Plumeward
