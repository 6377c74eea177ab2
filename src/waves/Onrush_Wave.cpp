/*
 * Counts the enemies a wave's spawners call for and rejects a wave whose count is not above 0.
 */
#include "waves/Onrush_Wave.h"

#include <algorithm>
#include <climits>

namespace Tavrin::Onrush {

int Onrush_Wave::CountEnemies() const {
  // Summed in a wider type and clamped at the end, so large bundles cannot wrap. A SINGLE, a
  // BUNDLE of 5 and a DELAY give 6.
  long long count = 0;
  for (const auto& spawner : spawners) {
    if (spawner.type == Onrush_SpawnerType::SINGLE) count += 1;
    if (spawner.type == Onrush_SpawnerType::BUNDLE) count += spawner.totalEnemy;
  }
  return static_cast<int>(std::clamp<long long>(count, INT_MIN, INT_MAX));
}

void Onrush_Wave::Validate(const Plumeward::AssetCheck& check, const std::vector<std::string>& enemyKeys) const {
  for (size_t i = 0; i < spawners.size(); ++i) spawners[i].Validate(check.Field("spawners").Element(i), enemyKeys);
  if (CountEnemies() <= 0) check.Fail("spawners", "spawners that spawn at least one enemy", "none that do");
}

}  // namespace Tavrin::Onrush
