#pragma once
// The shield of the gameplay scene and the battle wall behind it, placed on
// the battlefield's geometry: the shield's collider spans x -3.6 .. -3 (its
// face, where enemies stop, at x -3) and y 0.3 .. 5.7, across all three lanes;
// the wall's zone lies behind it at x -4.2 .. -3.8.
#include <string_view>

#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class SceneObject;
class Transform;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class Shield;
class ShieldStatSO;

inline constexpr std::string_view kShieldPrefab = "Shield";
inline constexpr std::string_view kShieldHitPool = "shield_hit_vfx";

namespace ShieldLayout {
inline constexpr Engine::Vec2 kCentre{-3.3f, 3.0f};
inline constexpr Engine::Vec2 kColliderSize{0.6f, 5.4f};
inline constexpr float kFaceX = kCentre.x + kColliderSize.x / 2;
inline constexpr Engine::Vec2 kBattleWallCentre{-4.0f, 3.0f};
inline constexpr Engine::Vec2 kBattleWallSize{0.4f, 6.0f};
}  // namespace ShieldLayout

// Registers the shield's prefab in the prefab library, bound to `stat` (the
// catalogue's, which must outlive every copy), and its hit effect's. Once at
// start-up.
void RegisterShieldPrefabs(ShieldStatSO& stat);

// A copy of the registered shield (Shield, ShieldBonusReceiver, ShieldVisual
// and its wall) at its place; null, logged, when none is registered.
Shield* BuildShield(Engine::Transform* parent = nullptr);
Engine::SceneObject* BuildBattleWall(Engine::Transform* parent = nullptr);

}  // namespace Tavrin::Plumeward
