#pragma once
// A booster as the catalogue sells it: its data asset and its timed action.
// The booster controller implements it.
#include "progression/BoosterSO.h"

namespace Tavrin::Plumeward {

class IBoosterTimer {
 public:
  virtual ~IBoosterTimer() = default;
  // The booster's asset, or null when none is set.
  virtual const BoosterSO* Stat() const = 0;
  // Stores "now" as the booster's start in the player record's timed actions
  // (not saved: the caller saves).
  virtual void SetTimeAction() = 0;
};

}  // namespace Tavrin::Plumeward
