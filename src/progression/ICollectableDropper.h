#pragma once
// The drop of a killed enemy, as made by the collectable manager on the enemy's
// own object. An enemy without such a component drops nothing.
#include "engine/math/Vector.h"

namespace Tavrin::Plumeward {

class ICollectableDropper {
 public:
  virtual ~ICollectableDropper() = default;
  // One drop at `spawnPoint`, granted at once; `bonusMultier` is the kill's coin multiplier.
  virtual void SpawnCollectable(Engine::Vec3 spawnPoint, int bonusMultier) = 0;
};

}  // namespace Tavrin::Plumeward
