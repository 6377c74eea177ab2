#pragma once
// One wave: its spawners in order, and two counters the running wave keeps on
// the shared record itself (so every user of the record sees them).
#include <string>
#include <vector>

#include "data/assets/AssetCheck.h"
#include "waves/Onrush_Spawner.h"

namespace Tavrin::Onrush {

struct Onrush_Wave {
  std::vector<Onrush_Spawner> spawners;
  // Run-time counters, not authored: reset when the wave starts.
  int totalEnemy = 0;
  int enemyKilled = 0;

  // The enemies the spawners will spawn: one per SINGLE, totalEnemy per BUNDLE.
  int CountEnemies() const;

  template <class V>
  void Visit(V& v) {
    v("spawners", spawners);
  }
  // A wave must spawn at least one enemy: one that spawns none is never seen to end.
  void Validate(const Plumeward::AssetCheck& check, const std::vector<std::string>& enemyKeys) const;
};

}  // namespace Tavrin::Onrush
