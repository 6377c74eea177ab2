#pragma once
// The gameplay scene, built in code for the record's current level: the camera,
// the battlefield, three spawn points just off the right edge, the shield and
// the battle wall behind it, the play-area limit, the game controller, and the
// HUD (coins, waves, the shield's buttons, the board's auto-spawn, buy and bin
// buttons, the end-of-level notice), and the board: battle slots in the lanes
// at the left, reserve slots in the lower half (y below -0.5).
#include "engine/math/Vector.h"

namespace Tavrin::Plumeward {

namespace GameplayLayout {
// Enemies appear around x 6, on three lanes.
inline constexpr float kSpawnX = 6.0f;
inline constexpr float kLaneY[] = {1.5f, 3.0f, 4.5f};
// Whatever leaves this box (centre and size, world units) is switched off: the
// view (10.8 x 19.2) with room for the spawn line and what stands off screen.
inline constexpr Engine::Vec2 kLimitCentre{0.5f, 0.0f};
inline constexpr Engine::Vec2 kLimitSize{15.0f, 22.0f};
}  // namespace GameplayLayout

// The prefabs of the shield, the enemies, the units and the effects must be registered.
void BuildGameplayScene();

}  // namespace Tavrin::Plumeward
