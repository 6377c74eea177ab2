/*
 * Checks a booster's authored values: a price of 0 passes, a running time of 0 does not.
 */
#include "progression/BoosterSO.h"

namespace Tavrin::Plumeward {

void BoosterSO::Validate(const AssetCheck& check) const {
  check.NonNegative("price", price);
  check.Positive("timeTrigger", timeTrigger);
  check.NotEmpty("icon", icon);
  check.NotEmpty("description", description);
}

}  // namespace Tavrin::Plumeward
