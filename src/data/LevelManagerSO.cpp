/*
 * Requires at least one level, then lets each template check itself under its own index, so a
 * fault points to its level.
 */
#include "data/LevelManagerSO.h"

namespace Tavrin::Plumeward {

void LevelManagerSO::Validate(const AssetCheck& check, const std::vector<std::string>& enemyKeys) const {
  check.AtLeastOne("waveControllers", waveControllers.size(), "level");
  for (size_t i = 0; i < waveControllers.size(); ++i)
    waveControllers[i].Validate(check.Field("waveControllers").Element(i), enemyKeys);
}

}  // namespace Tavrin::Plumeward
