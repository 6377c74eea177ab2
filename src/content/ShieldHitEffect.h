#pragma once
// The pooled effect of a blow on the shield: the whole face flashes and
// spits stone chips and dust at each lane, since a hit lands wherever an
// enemy stands. It plays each time its copy is enabled, at the shield's
// centre, and deactivates itself when done (EffectPlayback).
#include <string_view>

namespace Tavrin::Engine {
class SceneObject;
}

namespace Tavrin::Plumeward {

inline constexpr std::string_view kShieldHitEffectPrefab = "ShieldHitEffect";

void BuildShieldHitEffect(Engine::SceneObject& root);

}  // namespace Tavrin::Plumeward
