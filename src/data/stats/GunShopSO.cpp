/*
 * Validates the gun list, running each gun's own checks under its indexed path and refusing
 * repeated ids.
 */
#include "data/stats/GunShopSO.h"

#include <string>

namespace Tavrin::Plumeward {

void GunShopSO::Validate(const AssetCheck& check) const {
  if (gunStats.empty()) check.Fail("gunStats", "at least one gun", "none");
  std::vector<std::string> ids;
  for (size_t i = 0; i < gunStats.size(); ++i) {
    const AssetCheck gun = check.Field("gunStats").Element(i);
    gunStats[i].Validate(gun);
    gun.Unique("id", gunStats[i].id, ids, "gun");
    // Added last, so a gun is compared only with earlier ones.
    ids.push_back(gunStats[i].id);
  }
}

}  // namespace Tavrin::Plumeward
