#pragma once
// A drop table: the drop objects an enemy may leave, each with its weight.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/assets/AssetCheck.h"

namespace Tavrin::Plumeward {

struct CollectableItem {
  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 0> kOptionalKeys{{}};
  std::string poolKey;  // the drop object's pool
  float spawnRate = 0;  // relative weight, 0 .. 1; 0 never drops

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
