#pragma once
// The shield's two HUD buttons, side by side above the shield at the top of
// the lanes, on the left half so the booster list fits beside them: repair (a
// wrench, the price with a coin, the durability bar) and upgrade (an arrow
// up, the durability it adds, the price with a coin). Each is at least 150
// canvas units each way, a comfortable press on a phone.
#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class Transform;
}

namespace Tavrin::Plumeward {

class RepairShieldButton;
class UpgradeShieldButton;

namespace ShieldHudLayout {
inline constexpr Engine::Vec2 kButtonSize{225, 180};
// From the centre of a 1080 x 1920 canvas.
inline constexpr Engine::Vec2 kRepairAt{-412, 690};
inline constexpr Engine::Vec2 kUpgradeAt{-181, 690};
}  // namespace ShieldHudLayout

struct ShieldButtons {
  RepairShieldButton* repair = nullptr;
  UpgradeShieldButton* upgrade = nullptr;
};

// Under `hudRoot`, a HUD canvas's root. The buttons find their shield when
// first started.
ShieldButtons BuildShieldButtons(Engine::Transform& hudRoot);

}  // namespace Tavrin::Plumeward
