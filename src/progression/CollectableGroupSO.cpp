/*
 * Checks a drop table in one pass over its rows, which also sums the rates for the final test that
 * something can drop.
 */
#include "progression/CollectableGroupSO.h"

namespace Tavrin::Plumeward {

void CollectableGroupSO::Validate(const AssetCheck& check, const std::vector<std::string>& dropKeys) const {
  check.AtLeastOne("collectableItems", collectableItems.size(), "drop");
  double total = 0;
  bool weightsRead = true;
  for (size_t i = 0; i < collectableItems.size(); ++i) {
    const auto row = check.Field("collectableItems").Element(i);
    row.Reference("poolKey", collectableItems[i].poolKey, dropKeys, "collectable");
    // Authored rates are chances; a huge one would swamp the float sum of the rest.
    const float rate = collectableItems[i].spawnRate;
    // A rate outside 0 to 1 is reported on its own row and makes the sum meaningless: -1 and 0.5
    // add up to -0.5 although one row is above 0. The flag then skips the final test.
    if (rate < 0) {
      row.NonNegative("spawnRate", rate);
      weightsRead = false;
    } else if (rate > 1) {
      row.InRange("spawnRate", rate, 0, 1);
      weightsRead = false;
    }
    total += collectableItems[i].spawnRate;
  }
  // Written as !(total > 0) so that a NaN rate, which slips past both comparisons above, fails
  // here.
  if (weightsRead && !collectableItems.empty() && !(total > 0))
    check.Fail("collectableItems", "a spawnRate above 0 in some row", "all 0");
}

}  // namespace Tavrin::Plumeward
