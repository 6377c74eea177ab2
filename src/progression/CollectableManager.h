#pragma once
// The drop maker on an enemy's own object: one drop per kill, its row drawn by
// weight from the enemy's drop table. The weights are read at creation.
//
// Row choice: r drawn from [0, total] (both ends included); the first row
// whose span [start, start + weight) holds r. r equal to the total, all
// weights 0, or no weights at all: row 0.
#include <vector>

#include "engine/core/Component.h"
#include "progression/CollectableGroupSO.h"
#include "progression/ICollectableDropper.h"

namespace Tavrin::Plumeward {

class CollectableManager : public Engine::Component, public ICollectableDropper {
 public:
  // The catalogue's table, which outlives every enemy; set before the first
  // activation (Awake reads it). Null: the enemy drops nothing.
  const CollectableGroupSO* m_dataSO = nullptr;

  void Awake() override { UpdateSpawnRates(); }

  // m_spawnRates = the rows' weights in row order; nothing without rows.
  void UpdateSpawnRates();
  int GetCollectableItemIndex() const;
  // Takes the chosen row's drop object from its pool at `spawnPoint` and
  // inits it with the multiplier, which grants it. A pool that yields no
  // object, or an object without a Collectable, grants nothing.
  void SpawnCollectable(Engine::Vec3 spawnPoint, int bonusMultier) override;

 private:
  std::vector<float> m_spawnRates;
};

}  // namespace Tavrin::Plumeward
