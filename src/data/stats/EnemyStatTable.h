#pragma once
// Every enemy kind's stat record, found by its id. Enemies keep pointers to
// these records, so the list is filled once at start-up and never resized
// afterwards.
#include <string_view>
#include <vector>

#include "data/assets/AssetCheck.h"
#include "data/stats/EnemyStatSO.h"

namespace Tavrin::Plumeward {

class EnemyStatTable {
 public:
  std::vector<EnemyStatSO> enemyStats;

  // The record of that id, or null.
  EnemyStatSO* Find(std::string_view statId);

  // At least one enemy, each valid, ids used once.
  void Validate(const AssetCheck& check) const;

  template <class V>
  void Visit(V& v) {
    v("enemyStats", enemyStats);
  }
};

}  // namespace Tavrin::Plumeward
