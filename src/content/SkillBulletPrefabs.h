#pragma once
// The rain skills' bullets, under the prefab names of the pool table:
// "Fireball" (pool fireball) and "HomingMissile" (pool homing_missile). Each
// is a trigger circle on the SkillBullet layer (it touches enemies, to find a
// new target, and the play-area limit) on a body: kinematic for the fireball,
// which moves itself each frame, dynamic for the missile, which is pushed.
// A bullet that never strikes is switched off (back to its pool) when it
// leaves the play area, or at the latest kLifetime seconds of game time after
// it was handed out. Drawn on the "Effect" sorting layer, over the enemies.
#include <string_view>

namespace Tavrin::Engine {
class SceneObject;
}

namespace Tavrin::Plumeward {

inline constexpr std::string_view kFireballPrefab = "Fireball";
inline constexpr std::string_view kHomingMissilePrefab = "HomingMissile";
inline constexpr std::string_view kFireballHitPool = "fireball_hit_vfx";
// An area blast (MissileBlastEffect) that deals the missile's damage.
inline constexpr std::string_view kMissileHitPool = "missile_blast_vfx";
// Long enough to cross the field twice at the slowest speed.
inline constexpr float kSkillBulletLifetime = 6;

void BuildFireball(Engine::SceneObject& root);
void BuildHomingMissile(Engine::SceneObject& root);

void RegisterSkillBulletPrefabs();

}  // namespace Tavrin::Plumeward
