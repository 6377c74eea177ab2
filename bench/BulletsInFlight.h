#pragma once
// Bullets out of the pools and flying, counted from the pool manager's copies.
#include "pooling/PoolersManager.h"

namespace Tavrin::Bench {

inline int BulletsInFlight(const Cistern::PoolersManager& pools) {
  int n = 0;
  for (const auto& item : pools.poolerItems())
    for (const auto& copy : item.pooledObjects)
      if (copy && copy->id.starts_with("bullet_") && copy->gameObject().activeSelf()) ++n;
  return n;
}

}  // namespace Tavrin::Bench
