#pragma once
// The levels: one wave-controller template per level; a level's id is its index.
#include <string>
#include <string_view>
#include <vector>

#include "data/assets/AssetCheck.h"
#include "waves/Onrush_WaveControllerTemplate.h"

namespace Tavrin::Plumeward {

class LevelManagerSO {
 public:
  static constexpr std::string_view kFileName = "levels.json";

  std::vector<Onrush::Onrush_WaveControllerTemplate> waveControllers;

  template <class V>
  void Visit(V& v) {
    v("waveControllers", waveControllers);
  }
  // enemyKeys: the enemies a spawner or an enemy set may name.
  void Validate(const AssetCheck& check, const std::vector<std::string>& enemyKeys) const;
};

}  // namespace Tavrin::Plumeward
