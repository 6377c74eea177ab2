#pragma once
// The board's units and their bullets, one of each per gun of the gun list,
// named after the gun id as the pool table names them: gun "lever_rifle" is
// the prefab BoardItemLeverRifle (pool board_lever_rifle) firing
// BulletLeverRifle (pool bullet_lever_rifle). A gun's look, bullet and speed
// come from its place in the list, which is its level.
//
// A unit: NodeItem, ChickenController and its Animator ("Idle", "Shoot") on
// the root; shadow, body and gun sprites on the "Gameplay" layer (orders 1, 2,
// 3, the level plate at 4); the gun on a mirrored mount, so that GunVisual's
// kick along the gun's +x is a recoil towards the player's side while the art,
// the shooting point and the muzzle flash face the enemies (+x). One shooting
// point per gun, as the balance counts it.
//
// A bullet: a kinematic body with a small trigger on the Bullet layer, which
// meets only the play-area limit, and a Projectile sweeping the Enemy layer,
// its hit effect hit_vfx.
#include <string>
#include <string_view>

#include "engine/core/Prefab.h"

namespace Tavrin::Plumeward {

class GunShopSO;
class GunStatSO;

inline constexpr std::string_view kMuzzleEffectPool = "muzzle_vfx";
inline constexpr std::string_view kBulletHitPool = "hit_vfx";

// "lever_rifle" -> "LeverRifle".
std::string CamelCaseOf(std::string_view gunId);
std::string UnitPrefabName(std::string_view gunId);
std::string BulletPrefabName(std::string_view gunId);
std::string BulletPoolOf(std::string_view gunId);
// World units per second of the bullet of gun `level`.
float BulletSpeedOf(int level);

// The unit of gun `level` over its record (which must outlive every copy).
Engine::Prefab::Recipe UnitRecipe(int level, GunStatSO* stat);
Engine::Prefab::Recipe BulletRecipe(int level);

// Registers both prefabs of every gun of `guns` (the catalogue's, which must
// outlive the registrations) in the prefab library.
void RegisterUnitPrefabs(GunShopSO& guns);

}  // namespace Tavrin::Plumeward
