#pragma once
// The HUD's gun selection panel, a row under the board: previous, the gun
// shown (icon, number, a grid of upgrade stars, ten a row), next, buy (the
// price with a coin) and upgrade (an arrow and its price, or "Max"). Every
// button is at least 144 canvas units each way.
#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class Transform;
}

namespace Tavrin::Plumeward {

class GunSelectionUI;
class HudNotice;

namespace GunSelectionLayout {
// The row's centre; the parts' x from the centre of the canvas.
inline constexpr Engine::Vec2 kRowAt{0, -850};
inline constexpr Engine::Vec2 kRowSize{1080, 190};
inline constexpr Engine::Vec2 kBrowseSize{144, 170};
inline constexpr float kPrevX = -448;
inline constexpr float kNextX = 42;
inline constexpr Engine::Vec2 kCardSize{330, 180};
inline constexpr float kCardX = -195;
inline constexpr Engine::Vec2 kBuySize{220, 170};
inline constexpr float kBuyX = 234;
inline constexpr Engine::Vec2 kUpgradeSize{170, 170};
inline constexpr float kUpgradeX = 437;
inline constexpr float kStar = 30;
inline constexpr int kStarsPerRow = 10;
// The board-full notice, over the middle of the reserve board.
inline constexpr Engine::Vec2 kNoticeAt{0, -320};
}  // namespace GunSelectionLayout

// Under `hudRoot`, a HUD canvas's root; the panel's full-board notice too.
GunSelectionUI* BuildGunSelection(Engine::Transform& hudRoot);

}  // namespace Tavrin::Plumeward
