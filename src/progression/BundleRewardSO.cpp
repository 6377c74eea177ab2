/*
 * Checks that both draw ranges start at 0 or above and have their bounds in order, so no draw from
 * them is negative.
 */
#include "progression/BundleRewardSO.h"

#include "data/UserDataRecords.h"

namespace Tavrin::Plumeward {

void BundleRewardSO::Validate(const AssetCheck& check) const {
  check.NonNegative("minCoinBonus", minCoinBonus);
  check.Ordered("minCoinBonus", minCoinBonus, "maxCoinBonus", maxCoinBonus);
  check.NonNegative("minSkillBonus", minSkillBonus);
  check.Ordered("minSkillBonus", minSkillBonus, "maxSkillBonus", maxSkillBonus);
  // The upper limit follows the enum, so a new skill kind raises it without a change here.
  check.InRange("numberSkillBonus", numberSkillBonus, 1,
                static_cast<double>(Engine::EnumCount<SkillCollectedType>()));
}

}  // namespace Tavrin::Plumeward
