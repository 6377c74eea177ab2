/*
 * Grows the shield's durability and prices and keeps them in the player record. There is one
 * shield, so it overrides the Load and Save without an id, and the base's Upgrade without an id is
 * the one that stores it.
 */
#include "data/stats/ShieldStatSO.h"

#include "data/UserDataHandler.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {

float ShieldStatSO::DurabilityUp() const { return durabilityUp * Helper::UpgradeForm(level, durabilityUpFactor); }

float ShieldStatSO::DurabilityUpInfo() const {
  return durabilityUp * Helper::UpgradeForm(level + 1, durabilityUpFactor);
}

void ShieldStatSO::Load() {
  auto* user = UserDataHandler::Ins();
  if (user == nullptr) return;
  ReadSavedText(*this, user->GetShieldData().stat, "shieldStat.stat");
}

void ShieldStatSO::Save() {
  auto* user = UserDataHandler::Ins();
  if (user == nullptr) return;
  UpgradeableItemUserData entry;
  entry.isUnlocked = false;
  entry.stat = ToJson();
  user->UpdateShieldData(std::move(entry));
  user->SaveData();
}

void ShieldStatSO::UpgradeCore() {
  // The level must rise last: the price step uses the old level, and DurabilityUpInfo reads level
  // + 1. From level 2, upgradePrice 100 and upgradePriceUp 20, the price becomes 140 and the level
  // 3; at level 0 the price stays.
  upgradePrice = AddSteps(upgradePrice, upgradePriceUp, level);
  durability += DurabilityUpInfo();
  level += 1;
}

void ShieldStatSO::UpgradeToMax(const StatCallback& OnUpgrade) {
  while (!IsMaxLevel()) {
    UpgradeCore();
    if (OnUpgrade) OnUpgrade();
  }
}

std::string ShieldStatSO::ToJson() const { return Engine::Json::ToJsonText(*this); }

// Changes memory only; the new price lasts once Save runs. At level 3, repairPrice 50 with
// repairPriceUp 10 becomes 80.
void ShieldStatSO::Repair() { repairPrice = AddSteps(repairPrice, repairPriceUp, level); }

void ShieldStatSO::CheckState(const AssetCheck& check) const {
  check.NotEmpty("id", id);
  check.Positive("durability", durability);
  check.NonNegative("maxLevel", maxLevel);
  check.InRange("level", level, 0, maxLevel);
  check.NonNegative("repairPrice", repairPrice);
  check.NonNegative("upgradePrice", upgradePrice);
  check.NonNegative("durabilityUp", durabilityUp);
  check.NonNegative("repairPriceUp", repairPriceUp);
  check.NonNegative("upgradePriceUp", upgradePriceUp);
  check.NonZero("durabilityUpFactor", durabilityUpFactor);
}

void ShieldStatSO::Validate(const AssetCheck& check) const {
  CheckState(check);
  // CheckState has already reported a factor of 0.
  if (durabilityUpFactor != 0) check.GrowthFactor("durabilityUpFactor", durabilityUpFactor);
}

}  // namespace Tavrin::Plumeward
