/*
 * Checks a level's waves one by one and the spawn offset shared by them all.
 */
#include "waves/Onrush_WaveControllerTemplate.h"

namespace Tavrin::Onrush {

void Onrush_WaveControllerTemplate::Validate(const Plumeward::AssetCheck& check,
                                             const std::vector<std::string>& enemyKeys) const {
  check.AtLeastOne("waves", waves.size(), "wave");
  for (size_t i = 0; i < waves.size(); ++i) waves[i].Validate(check.Field("waves").Element(i), enemyKeys);
  // Each axis is drawn from minus its value to plus its value; -2 would turn the bounds round,
  // from 2 to -2.
  const auto offset = check.Field("randomSpawnPos");
  offset.NonNegative("x", randomSpawnPos.x);
  offset.NonNegative("y", randomSpawnPos.y);
  offset.NonNegative("z", randomSpawnPos.z);
}

}  // namespace Tavrin::Onrush
