/*
 * Chooses a spawner's wait and checks its authored fields. Validate first derives from the type
 * whether the spawner spawns and whether it waits, then checks just the fields those answers bring
 * into use.
 */
#include "waves/Onrush_Spawner.h"

#include "engine/random/Random.h"

namespace Tavrin::Onrush {

float Onrush_Spawner::GetTimeSpawn() const {
  return randomTime ? Engine::Random::Range(timeRange.first, timeRange.second) : timeSpawn;
}

void Onrush_Spawner::Validate(const Plumeward::AssetCheck& check, const std::vector<std::string>& enemyKeys) const {
  check.Known("type", type);
  const bool spawns = type == Onrush_SpawnerType::SINGLE || type == Onrush_SpawnerType::BUNDLE;
  const bool waits = type == Onrush_SpawnerType::BUNDLE || type == Onrush_SpawnerType::DELAY;
  if (spawns) {
    if (randomEnemy)
      enemySet.Validate(check.Field("enemySet"), enemyKeys);
    else
      check.Reference("enemyPoolKey", enemyPoolKey, enemyKeys, "enemy");
  }
  // A bundle of no enemy only waits: that is a DELAY.
  if (type == Onrush_SpawnerType::BUNDLE) check.Positive("totalEnemy", totalEnemy);
  if (waits) {
    // Follows the same choice as GetTimeSpawn, so the wait field that randomTime leaves unread is
    // not checked. A low end of 0 or more, in order with the high end, keeps both from being
    // negative.
    if (randomTime) {
      check.NonNegative("timeRange[0]", timeRange.first);
      check.Ordered("timeRange[0]", timeRange.first, "timeRange[1]", timeRange.second);
    } else {
      check.NonNegative("timeSpawn", timeSpawn);
    }
  }
}

}  // namespace Tavrin::Onrush
