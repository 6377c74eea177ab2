#pragma once
// A weighted set of enemies; a random spawner draws one pool key from it per enemy.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/assets/AssetCheck.h"

namespace Tavrin::Onrush {

struct Onrush_EnemyWeighted {
  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 0> kOptionalKeys{{}};
  std::string enemyPoolKey;
  int weight = 0;  // 0 or more; an entry of weight 0 is never drawn

  template <class V>
  void Visit(V& v) {
    v("enemyPoolKey", enemyPoolKey);
    v("weight", weight);
  }
};

class Onrush_EnemySet {
 public:
  std::vector<Onrush_EnemyWeighted> enemies;
  // Drawing uses this stored value as it is, even when it differs from the sum of
  // the weights: excess draws go to the heaviest entry.
  int totalWeight = 0;

  // Draws r from [0, totalWeight) (0 when the total is 0) and returns EnemyForDraw(r).
  std::string GetEnemy() const;
  // The key that draw r selects: walking the entries from the lightest, the first
  // whose weight exceeds what is left of r; the heaviest when none does. An empty
  // set has no key to give and returns an empty one.
  std::string EnemyForDraw(int r) const;
  // totalWeight := the sum of the weights (held at the int range).
  void UpdateTotalWeight();

  template <class V>
  void Visit(V& v) {
    v("enemies", enemies);
    v("totalWeight", totalWeight);
  }
  // Every entry must name a known enemy; the stored total must match the weights
  // and be above 0, so that every authored draw is what the weights say.
  void Validate(const Plumeward::AssetCheck& check, const std::vector<std::string>& enemyKeys) const;
};

}  // namespace Tavrin::Onrush
