#pragma once
// The pooled combat effects, under the prefab names of the pool table. Each
// copy plays once every time it is enabled and deactivates itself when done
// (EffectPlayback), drawn on the "Effect" sorting layer, over the enemies.
// Local +x is the way a shot travels: the muzzle flame points along it and a
// hit sprays back against it.
#include <array>
#include <string_view>

namespace Tavrin::Engine {
class SceneObject;
}

namespace Tavrin::Plumeward {

// The clips the effects play, made with the game's other sounds.
namespace EffectSound {
inline constexpr std::string_view Hit = "sfx_hit";
inline constexpr std::string_view Shot = "sfx_shot";
inline constexpr std::string_view Explosion = "sfx_explosion";
inline constexpr std::string_view EnemyAppear = "sfx_enemy_appear";
inline constexpr std::string_view EnemyDeath = "sfx_enemy_death";
inline constexpr std::string_view FireballHit = "sfx_fireball_hit";
inline constexpr std::string_view ShieldHit = "sfx_shield_hit";
inline constexpr std::array<std::string_view, 7> kAll{Hit, Shot, Explosion, EnemyAppear, EnemyDeath, FireballHit,
                                                      ShieldHit};
}  // namespace EffectSound

// A homing missile's blast: the area it hurts (on the Enemy layer), the same
// as the shock wave drawn.
inline constexpr float kMissileBlastRadius = 1.6f;

// Each effect plays its sound when it appears (VFXController); only the big
// blows, a bomber's and a missile's, shake the camera.
// Recipes: each fills an empty root.
void BuildHitEffect(Engine::SceneObject& root);        // a spark burst where a bullet lands
void BuildMuzzleEffect(Engine::SceneObject& root);     // a short flame at a gun's muzzle, shown there at 0.4
void BuildExplosionEffect(Engine::SceneObject& root);  // a bomber's blow: flash, fire, smoke ring, debris; hurts nothing
void BuildMissileBlastEffect(Engine::SceneObject& root);  // a smaller blow that hurts the enemies around it
void BuildAppearEffect(Engine::SceneObject& root);     // a shimmer and dust where an enemy appears
void BuildDeathEffect(Engine::SceneObject& root);      // a poof of smoke and sparks
void BuildFireballHitEffect(Engine::SceneObject& root);  // a fireball bursting on an enemy: a small blow of fire

struct EffectRecipe {
  std::string_view prefabName;
  void (*build)(Engine::SceneObject& root);
};

inline constexpr std::array<EffectRecipe, 7> kEffectRecipes{{
    {"HitEffect", BuildHitEffect},
    {"MuzzleEffect", BuildMuzzleEffect},
    {"ExplosionEffect", BuildExplosionEffect},
    {"AppearEffect", BuildAppearEffect},
    {"DeathEffect", BuildDeathEffect},
    {"FireballHitEffect", BuildFireballHitEffect},
    {"MissileBlastEffect", BuildMissileBlastEffect},
}};

// Puts each recipe above into the engine's prefab library under its name.
void RegisterEffectPrefabs();

}  // namespace Tavrin::Plumeward
