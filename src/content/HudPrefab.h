#pragma once
// The gameplay HUD on its canvas (reference 1080 x 1920, positions from the
// centre, world y 0 at the canvas centre and 100 canvas units a world unit):
//   top bar     coins, "WAVE n - m" over the wave progress bar, pause;
//   under it    the shield's repair and upgrade buttons on the left, then
//               "Chest Button Zone", "Quest Button Zone" and "Booster Shop
//               Button Zone" on the right, all above the lanes;
//   over the battlefield, hidden until a wave begins: the wave banner;
//   right edge  beside the board, under the lanes: the "Booster List Zone",
//               a column of the running boosters from the board's top down;
//   under the board  auto-spawn, "Skill Row Zone", bin; below them the gun
//               selection panel.
// No button stands over the lanes, so nothing hides the enemies walking in.
// The zones are empty rects for the progression screens to fill.
#include "engine/math/Vector.h"

namespace Tavrin::Plumeward {

class AutoSpawnGun;
class GUIManager;
class Shield;

namespace HudLayout {
// The list's top right corner, from the canvas's right edge: it keeps to
// the edge, clear of the board's right column on every screen.
inline constexpr Engine::Vec2 kBoosterListSize{120, 508};
inline constexpr Engine::Vec2 kBoosterListTopRight{-8, -60};
inline constexpr Engine::Vec2 kSkillRowSize{640, 160};
inline constexpr Engine::Vec2 kSkillRowAt{0, -665};
inline constexpr Engine::Vec2 kSideButtonSize{150, 150};
inline constexpr float kSideRowY = 690;
inline constexpr Engine::Vec2 kChestButtonAt{137, kSideRowY};
inline constexpr Engine::Vec2 kQuestButtonAt{297, kSideRowY};
inline constexpr Engine::Vec2 kBoosterShopButtonAt{457, kSideRowY};
inline constexpr Engine::Vec2 kPauseSize{144, 144};
// The banner waits off the left edge and slides out past the right one.
inline constexpr Engine::Vec2 kBannerHome{-1100, 200};
}  // namespace HudLayout

// The HUD canvas with every piece above; the shield buttons work `shield`,
// the auto-spawn button shows `autoSpawner`. Returns the HUD's manager.
GUIManager* BuildHud(Shield* shield, AutoSpawnGun& autoSpawner);

}  // namespace Tavrin::Plumeward
