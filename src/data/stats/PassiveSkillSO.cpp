/*
 * Grows a passive skill and carries its state to and from the player record. The base's
 * Upgrade(statId) calls UpgradeCore and then Save, which stores the record as JSON text; Load
 * later puts that text back over the authored values through ReadSavedText, which holds it to
 * CheckState.
 */
#include "data/stats/PassiveSkillSO.h"

#include "data/UserDataHandler.h"

namespace Tavrin::Plumeward {

void PassiveSkillSO::Load(int statId) {
  auto* user = UserDataHandler::Ins();
  if (user == nullptr) return;
  const auto* entry = user->GetSkillData(statId);
  if (entry == nullptr) return;
  // Reads the text on each call, so changes made in memory since the last Save are overwritten by
  // it.
  ReadSavedText(*this, entry->stat, "skillStats[" + std::to_string(statId) + "].stat");
}

void PassiveSkillSO::Save(int statId) {
  auto* user = UserDataHandler::Ins();
  if (user == nullptr) return;
  user->UpdateSkillStat(statId, ToJson());
  user->SaveData();
}

// The level rises before the price because the price step is multiplied by the new level: from
// level 2, upgradePrice 100 and upgradePriceUp 10, the skill reaches level 3 at price 130.
void PassiveSkillSO::UpgradeCore() {
  bonusRate += bonusRateUp;
  level = ClampLevel(level + 1, 0, maxLevel);
  upgradePrice = AddSteps(upgradePrice, upgradePriceUp, level);
}

void PassiveSkillSO::UpgradeToMax(const StatCallback& /*OnUpgrade*/) {
  while (!IsMaxLevel()) UpgradeCore();
}

std::string PassiveSkillSO::ToJson() const { return Engine::Json::ToJsonText(*this); }

void PassiveSkillSO::CheckState(const AssetCheck& check) const {
  check.NotEmpty("id", id);
  // The types are numbered 0 .. count - 1.
  check.InRange("type", static_cast<int>(type), 0, static_cast<double>(Engine::EnumCount<PassiveSkillType>() - 1));
  check.NonNegative("bonusRate", bonusRate);
  check.NotEmpty("description", description);
  check.NonNegative("maxLevel", maxLevel);
  check.InRange("level", level, 0, maxLevel);
  check.NonNegative("upgradePrice", upgradePrice);
  check.NonNegative("bonusRateUp", bonusRateUp);
  check.NonNegative("upgradePriceUp", upgradePriceUp);
}

void PassiveSkillSO::Validate(const AssetCheck& check) const {
  CheckState(check);
  check.InRange("bonusRate", bonusRate, 0, 1);
  check.InRange("bonusRateUp", bonusRateUp, 0, 1);
  // Other bonus types may grow past 1 in total; only price reductions are held to the whole price.
  if (type != PassiveSkillType::REDUCE_UPGRADE_PRICE && type != PassiveSkillType::REDUCE_BUYING_PRICE) return;
  // Past the whole price every purchase would be free.
  const float atMaxLevel = bonusRate + static_cast<float>(maxLevel - level) * bonusRateUp;
  // With bonusRate 0.2, bonusRateUp 0.1 and ten levels to go, the total is 1.2 and is refused. A
  // level above maxLevel is already reported by CheckState.
  if (level <= maxLevel && atMaxLevel > 1)
    check.Fail("bonusRateUp",
               "a reduction of at most the whole price at maxLevel (bonusRate + (maxLevel - level) x bonusRateUp "
               "at most 1)",
               AssetCheck::Number(atMaxLevel));
}

}  // namespace Tavrin::Plumeward
