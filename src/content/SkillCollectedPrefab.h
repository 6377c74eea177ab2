#pragma once
// The collected-skill manager with its four controllers, one per
// SkillCollectedType in the type's order: the freeze (FreezeAllEnemy), the
// two rains (RainOfBullets, fireballs and homing missiles) and the slow (a
// plain SkillController), each over its asset of the table (which must
// outlive them). The rains scan the battlefield (x -3 .. 5.4, the lanes at
// y 1.5, 3 and 4.5) for live enemies and fire from above it: fireballs from
// across the top of the view, missiles from behind the shield.
#include "engine/math/Vector.h"

namespace Tavrin::Plumeward {

class SkillCollectedManager;
class SkillCollectedTableSO;

namespace SkillRainLayout {
inline constexpr Engine::Vec3 kCenter{1.2f, 3.0f, 0};
// Reaches the battlefield's corners from kCenter.
inline constexpr float kRadius = 4.6f;
inline constexpr Engine::Vec3 kFireballFrom[] = {{-2.4f, 8.6f, 0}, {-0.6f, 8.6f, 0}, {1.2f, 8.6f, 0},
                                                  {3.0f, 8.6f, 0}, {4.8f, 8.6f, 0}};
inline constexpr Engine::Vec3 kMissileFrom[] = {{-4.4f, 7.4f, 0}, {-3.2f, 8.0f, 0}, {-2.0f, 8.6f, 0}};
}  // namespace SkillRainLayout

// A kept manager (an earlier one keeps its place and this copy goes).
SkillCollectedManager* BuildSkillCollectedManager(const SkillCollectedTableSO& table);

}  // namespace Tavrin::Plumeward
