/*
 * Picks an enemy key by weight. GetEnemy makes the one random roll against the stored total, and
 * EnemyForDraw maps that number to an entry with no randomness of its own. UpdateTotalWeight
 * writes the sum of the weights into the total, while Validate only compares the two.
 */
#include "waves/Onrush_EnemySet.h"

#include <algorithm>
#include <climits>

#include "engine/random/Random.h"

namespace Tavrin::Onrush {

std::string Onrush_EnemySet::GetEnemy() const { return EnemyForDraw(Engine::Random::Range(0, totalWeight)); }

std::string Onrush_EnemySet::EnemyForDraw(int r) const {
  if (enemies.empty()) return {};
  std::vector<const Onrush_EnemyWeighted*> sorted;
  sorted.reserve(enemies.size());
  // Pointers are sorted instead of entries, so the authored order of the set stays untouched.
  for (const auto& entry : enemies) sorted.push_back(&entry);
  // Any order of equal weights would do; a stable one keeps a seeded run the same
  // under every standard library.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto* a, const auto* b) { return a->weight < b->weight; });
  long long left = r;
  // Weights 5, 1 and 3 are walked as 1, 3, 5. Draw 0 takes the 1; draw 3 leaves 2 after it and
  // takes the 3; draw 4 leaves 3, then 0, and takes the 5.
  for (const auto* entry : sorted) {
    if (left < entry->weight) return entry->enemyPoolKey;
    left -= entry->weight;
  }
  return sorted.back()->enemyPoolKey;
}

void Onrush_EnemySet::UpdateTotalWeight() {
  long long sum = 0;
  for (const auto& entry : enemies) sum += entry.weight;
  totalWeight = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

void Onrush_EnemySet::Validate(const Plumeward::AssetCheck& check, const std::vector<std::string>& enemyKeys) const {
  check.AtLeastOne("enemies", enemies.size(), "enemy");
  bool weightsRead = !enemies.empty();
  long long sum = 0;
  for (size_t i = 0; i < enemies.size(); ++i) {
    const auto entry = check.Field("enemies").Element(i);
    entry.Reference("enemyPoolKey", enemies[i].enemyPoolKey, enemyKeys, "enemy");
    if (enemies[i].weight < 0) {
      entry.NonNegative("weight", enemies[i].weight);
      // The negative weight is already reported, so the total is not judged against a sum built
      // from it.
      weightsRead = false;
    }
    sum += enemies[i].weight;
  }
  if (!weightsRead) return;
  if (sum != totalWeight)
    check.Fail("totalWeight", "the sum of the weights (" + std::to_string(sum) + ")", std::to_string(totalWeight));
  else
    check.Positive("totalWeight", totalWeight);
}

}  // namespace Tavrin::Onrush
