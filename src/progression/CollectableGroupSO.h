#pragma once
// A drop table: the drop objects an enemy may leave, each with its weight.
#include <string>
#include <vector>

#include "data/assets/AssetCheck.h"

namespace Tavrin::Plumeward {

struct CollectableItem {
  std::string poolKey;  // the drop object's pool
  float spawnRate = 0;  // relative weight; 0 never drops

  template <class V>
  void Visit(V& v) {
    v("poolKey", poolKey);
    v("spawnRate", spawnRate);
  }
};

class CollectableGroupSO {
 public:
  std::vector<CollectableItem> collectableItems;

  template <class V>
  void Visit(V& v) {
    v("collectableItems", collectableItems);
  }
  // dropKeys: the drop objects there are. At least one row, and weights that are
  // not all 0 (else every drop would fall to row 0 whatever its weight).
  void Validate(const AssetCheck& check, const std::vector<std::string>& dropKeys) const;
};

}  // namespace Tavrin::Plumeward
