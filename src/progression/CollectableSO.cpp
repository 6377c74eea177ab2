/*
 * Checks that the amount range starts at 0 or above and is in order.
 */
#include "progression/CollectableSO.h"

namespace Tavrin::Plumeward {

void CollectableSO::Validate(const AssetCheck& check) const {
  check.NonNegative("minBonus", minBonus);
  check.Ordered("minBonus", minBonus, "maxBonus", maxBonus);
}

}  // namespace Tavrin::Plumeward
