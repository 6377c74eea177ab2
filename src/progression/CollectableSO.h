#pragma once
// The amount a drop object grants, drawn from [minBonus, maxBonus) (the upper
// bound excluded; equal bounds give it): coins for a coin drop, charges for a
// skill drop. A chest drop draws it too but does not use it.
#include "data/assets/AssetCheck.h"

namespace Tavrin::Plumeward {

class CollectableSO {
 public:
  int minBonus = 0;
  int maxBonus = 0;

  template <class V>
  void Visit(V& v) {
    v("minBonus", minBonus);
    v("maxBonus", maxBonus);
  }
  void Validate(const AssetCheck& check) const;
};

}  // namespace Tavrin::Plumeward
