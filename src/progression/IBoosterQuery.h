#pragma once
// Whether a booster is running, as the booster manager answers it. The manager
// fills InterfaceSlot<IBoosterQuery> while it lives; without it no booster runs.
#include "foundation/InterfaceSlot.h"
#include "progression/BoosterSO.h"

namespace Tavrin::Plumeward {

class IBoosterQuery {
 public:
  virtual ~IBoosterQuery() = default;
  virtual bool IsBoosterActive(BoosterType type) const = 0;
};

// The running answer: false while no booster manager exists.
inline bool IsBoosterActive(BoosterType type) {
  const IBoosterQuery* boosters = InterfaceSlot<IBoosterQuery>::Get();
  return boosters && boosters->IsBoosterActive(type);
}

}  // namespace Tavrin::Plumeward
