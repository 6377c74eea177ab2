#pragma once
// The authored part of a level's wave controller: its waves and where enemies
// appear. The game controller builds the level's controller from it and then
// supplies the scene's spawn points.
#include <string>
#include <vector>

#include "data/assets/AssetCheck.h"
#include "engine/math/Vector.h"
#include "waves/Onrush_Wave.h"

namespace Tavrin::Onrush {

struct Onrush_WaveControllerTemplate {
  std::vector<Onrush_Wave> waves;
  Engine::Vec3 spawnPosition;   // used when spawnAtTransform is false
  bool spawnAtTransform = false;
  Engine::Vec3 randomSpawnPos;  // per-axis half-width of the random offset of every spawn

  template <class V>
  void Visit(V& v) {
    v("waves", waves);
    v("spawnPosition", spawnPosition);
    v("spawnAtTransform", spawnAtTransform);
    v("randomSpawnPos", randomSpawnPos);
  }
  void Validate(const Plumeward::AssetCheck& check, const std::vector<std::string>& enemyKeys) const;
};

}  // namespace Tavrin::Onrush
