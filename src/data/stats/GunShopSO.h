#pragma once
// The gun list: a gun's id is its index here (and the level of its unit on the
// board). Components keep pointers to its records, so the list is filled once
// at start-up and never resized afterwards.
#include <vector>

#include "data/assets/AssetCheck.h"
#include "data/stats/GunStatSO.h"

namespace Tavrin::Plumeward {

class GunShopSO {
 public:
  std::vector<GunStatSO> gunStats;

  // At least one gun, each valid, ids used once.
  void Validate(const AssetCheck& check) const;

  template <class V>
  void Visit(V& v) {
    v("gunStats", gunStats);
  }
};

}  // namespace Tavrin::Plumeward
