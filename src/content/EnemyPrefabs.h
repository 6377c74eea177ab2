#pragma once
// The prefabs of the enemies and of what they take from pools: one per enemy
// kind of the content (EnemyWalker ... EnemyKnight, by the stat ids walker ...
// knight), the HealthBar and the DamageText.
//
// An enemy: a kinematic body walking by velocity, a trigger box on the Enemy
// layer tagged Enemy, the shield sensor and the weapon at its front, and an
// animator whose clips drive it: the walk clip's event (early in each step)
// lets it move, the attack clip's event lands the blow. The blow lies in the
// first half of the attack clip, so a slowed enemy, whose animation runs at
// half speed, still lands it before the clip's length ends the attack.
//
// Its drops: a CollectableManager over the drop table given with the recipe.
// The game gives each enemy the table named by its id (drops.json), a link the
// catalogue checks when it loads; an enemy built without a table drops nothing.
#include <string_view>

#include "engine/core/Prefab.h"

namespace Tavrin::Plumeward {

class CollectableGroupSO;
class CollectableTableSO;
class EnemyStatSO;
class EnemyStatTable;

// How far ahead of its front the sensor looks, and how far the weapon reaches.
inline constexpr float kShieldSenseDistance = 0.12f;
inline constexpr float kWeaponReach = 0.35f;

// The recipe of the kind `id` (walker, runner, brute, bomber or knight) over
// its record and drop table; none for an unknown id. A null record: the enemy
// loads no stats.
Engine::Prefab::Recipe EnemyRecipe(std::string_view id, EnemyStatSO* stat, const CollectableGroupSO* drops = nullptr);
Engine::Prefab EnemyPrefab(std::string_view id, EnemyStatSO* stat, const CollectableGroupSO* drops = nullptr);
Engine::Prefab::Recipe HealthBarRecipe();
Engine::Prefab HealthBarPrefab();
Engine::Prefab::Recipe DamageTextRecipe();
Engine::Prefab DamageTextPrefab();

// Registers every prefab above in the prefab library, each enemy over its
// record in `stats` and the drop table of its id in `drops` (both must outlive
// the registrations: the catalogue's).
void RegisterEnemyPrefabs(EnemyStatTable& stats, const CollectableTableSO& drops);

}  // namespace Tavrin::Plumeward
