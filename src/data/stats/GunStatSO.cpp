#include "data/stats/GunStatSO.h"

#include <utility>

#include "data/UserDataHandler.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {

float GunStatSO::DmgUp() const { return dmgUp * Helper::UpgradeForm(level, damageUpFactor); }
float GunStatSO::FireRateUp() const { return fireRateUp * Helper::UpgradeForm(level, fireRateUpFactor); }
float GunStatSO::CritUp() const { return critRateUp * Helper::UpgradeForm(level, critRateUpFactor); }
float GunStatSO::DmgUpInfo() const { return dmgUp * Helper::UpgradeForm(level + 1, damageUpFactor); }
float GunStatSO::FireRateUpInfo() const { return fireRateUp * Helper::UpgradeForm(level + 1, fireRateUpFactor); }
float GunStatSO::CritUpInfo() const { return critRateUp * Helper::UpgradeForm(level + 1, critRateUpFactor); }

void GunStatSO::Load(int statId) {
  auto* user = UserDataHandler::Ins();
  if (user == nullptr) return;
  const auto* entry = user->GetGunData(statId);
  // Every unit placed loads its gun: reading the text this record already
  // holds again would only undo what changed in memory since, the buying
  // price a purchase raised.
  if (entry == nullptr || entry->stat == m_heldText) return;
  ReadSavedText(*this, entry->stat, "gunStats[" + std::to_string(statId) + "].stat");
  m_heldText = entry->stat;
}

void GunStatSO::Save(int statId) {
  auto* user = UserDataHandler::Ins();
  if (user == nullptr) return;
  m_heldText = ToJson();
  user->UpdateGunStat(statId, m_heldText);
  user->SaveData();
}

void GunStatSO::UpgradeCore() {
  const int next = ClampLevel(level + 1, 0, maxLevel);
  buyingPrice = AddSteps(buyingPrice, buyingPriceUp, next);
  upgradePrice = AddSteps(upgradePrice, upgradePriceUp, next);
  level = next;
  critRate += critRateUp * Helper::UpgradeForm(next, critRateUpFactor);
  damage += dmgUp * Helper::UpgradeForm(next, damageUpFactor);
  fireRate = fireRate - fireRateUp * Helper::UpgradeForm(next, fireRateUpFactor);
  if (fireRate < minFireRate) fireRate = minFireRate;
}

void GunStatSO::UpgradeToMax(const StatCallback& OnUpgrade) {
  while (level < maxLevel) {
    UpgradeCore();
    if (OnUpgrade) OnUpgrade();
  }
}

std::string GunStatSO::ToJson() const { return Engine::Json::ToJsonText(*this); }

void GunStatSO::InscreaseBuyingPrice() {
  buyingPrice = AddSteps(buyingPrice, buyingPriceUp, level < 1 ? level + 1 : level);
}

void GunStatSO::CheckState(const AssetCheck& check) const {
  check.NotEmpty("id", id);
  check.Positive("numberOfBullets", numberOfBullets);
  check.NotEmpty("poolKey", poolKey);
  check.NonNegative("damage", damage);
  check.InRange("damageMissRange", damageMissRange, 0, 1);
  check.Positive("fireRate", fireRate);
  check.Positive("minFireRate", minFireRate);
  check.NonNegative("critRate", critRate);
  check.NonNegative("maxLevel", maxLevel);
  check.InRange("level", level, 0, maxLevel);
  check.NonNegative("buyingPrice", buyingPrice);
  check.NonNegative("upgradePrice", upgradePrice);
  check.NonNegative("fireRateUp", fireRateUp);
  check.NonNegative("dmgUp", dmgUp);
  check.NonNegative("critRateUp", critRateUp);
  check.NonNegative("buyingPriceUp", buyingPriceUp);
  check.NonNegative("upgradePriceUp", upgradePriceUp);
  check.NonZero("fireRateUpFactor", fireRateUpFactor);
  check.NonZero("damageUpFactor", damageUpFactor);
  check.NonZero("critRateUpFactor", critRateUpFactor);
}

void GunStatSO::Validate(const AssetCheck& check) const {
  CheckState(check);
  // Upgrades may push the chance past 1 (a sure crit); an authored start may not.
  // A negative one is already reported.
  if (critRate >= 0) check.InRange("critRate", critRate, 0, 1);
  check.InRange("critRateUp", critRateUp, 0, 1);
  // Upgrades shorten the interval down to minFireRate; one above the start
  // would make the first upgrade slow the gun down.
  check.Ordered("minFireRate", minFireRate, "fireRate", fireRate);
  // A factor of 0 is already reported.
  const std::pair<std::string_view, float> factors[] = {
      {"fireRateUpFactor", fireRateUpFactor}, {"damageUpFactor", damageUpFactor}, {"critRateUpFactor", critRateUpFactor}};
  for (const auto& [field, factor] : factors)
    if (factor != 0) check.GrowthFactor(field, factor);
}

}  // namespace Tavrin::Plumeward
