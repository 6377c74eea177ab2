#pragma once
// The prefabs of the drops a killed enemy leaves, under the pools' prefab
// names: CoinDrop (pool coin_drop), ChestDrop (chest_drop), SkillDrop
// (skill_drop). Each is granted the moment it is taken from its pool and then
// shows its pick-up, rising from where the enemy fell and fading in about
// 0.6 s, after which it is back in its pool.
#include <string_view>

#include "engine/core/Prefab.h"

namespace Tavrin::Plumeward {

class BundleRewardSO;
class CollectableTableSO;

// The recipe of the drop of pool key `poolKey` over its amounts in `drops`
// (and, for the chest, the chest contents `bundle`); none for a key that is
// not a drop. Both assets must outlive the recipe: the catalogue's.
Engine::Prefab::Recipe DropRecipe(std::string_view poolKey, const CollectableTableSO& drops, BundleRewardSO& bundle);

// Registers the three drop prefabs in the prefab library.
void RegisterDropPrefabs(const CollectableTableSO& drops, BundleRewardSO& bundle);

}  // namespace Tavrin::Plumeward
