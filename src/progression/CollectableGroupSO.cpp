#include "progression/CollectableGroupSO.h"

namespace Tavrin::Plumeward {

void CollectableGroupSO::Validate(const AssetCheck& check, const std::vector<std::string>& dropKeys) const {
  check.AtLeastOne("collectableItems", collectableItems.size(), "drop");
  double total = 0;
  bool weightsRead = true;
  for (size_t i = 0; i < collectableItems.size(); ++i) {
    const auto row = check.Field("collectableItems").Element(i);
    row.Reference("poolKey", collectableItems[i].poolKey, dropKeys, "collectable");
    if (collectableItems[i].spawnRate < 0) {
      row.NonNegative("spawnRate", collectableItems[i].spawnRate);
      weightsRead = false;
    }
    total += collectableItems[i].spawnRate;
  }
  if (weightsRead && !collectableItems.empty() && !(total > 0))
    check.Fail("collectableItems", "a spawnRate above 0 in some row", "all 0");
}

}  // namespace Tavrin::Plumeward
