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

// Recipes: each fills an empty root.
void BuildHitEffect(Engine::SceneObject& root);        // a spark burst where a bullet lands
void BuildMuzzleEffect(Engine::SceneObject& root);     // a short flame at a gun's muzzle, shown there at 0.4
void BuildExplosionEffect(Engine::SceneObject& root);  // a bomber's blow: flash, fire, smoke ring, debris
void BuildAppearEffect(Engine::SceneObject& root);     // a shimmer and dust where an enemy appears
void BuildDeathEffect(Engine::SceneObject& root);      // a poof of smoke and sparks
void BuildFireballHitEffect(Engine::SceneObject& root);  // a fireball bursting on an enemy: a small blow of fire

struct EffectRecipe {
  std::string_view prefabName;
  void (*build)(Engine::SceneObject& root);
};

inline constexpr std::array<EffectRecipe, 6> kEffectRecipes{{
    {"HitEffect", BuildHitEffect},
    {"MuzzleEffect", BuildMuzzleEffect},
    {"ExplosionEffect", BuildExplosionEffect},
    {"AppearEffect", BuildAppearEffect},
    {"DeathEffect", BuildDeathEffect},
    {"FireballHitEffect", BuildFireballHitEffect},
}};

// Puts each recipe above into the engine's prefab library under its name.
void RegisterEffectPrefabs();

}  // namespace Tavrin::Plumeward
