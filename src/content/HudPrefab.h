#pragma once
// The gameplay HUD on its canvas (reference 1080 x 1920, positions from the
// centre, world y 0 at the canvas centre and 100 canvas units a world unit):
//   top bar     coins, "WAVE n - m" over the wave progress bar, pause;
//   under it    the shield's repair and upgrade buttons on the left, the
//               "Booster List Zone" on the right;
//   right edge  over the battlefield, a column of "Chest Button Zone",
//               "Quest Button Zone", "Booster Shop Button Zone";
//   over the battlefield, hidden until a wave begins: the wave banner;
//   under the board  auto-spawn, "Skill Row Zone", bin; below them the gun
//               selection panel.
// The zones are empty rects for the progression screens to fill.
#include "engine/math/Vector.h"

namespace Tavrin::Plumeward {

class AutoSpawnGun;
class GUIManager;
class Shield;

namespace HudLayout {
inline constexpr Engine::Vec2 kBoosterListSize{600, 130};
inline constexpr Engine::Vec2 kBoosterListAt{232, 690};
inline constexpr Engine::Vec2 kSkillRowSize{640, 160};
inline constexpr Engine::Vec2 kSkillRowAt{0, -665};
inline constexpr Engine::Vec2 kSideButtonSize{150, 150};
inline constexpr float kSideColumnX = 450;
inline constexpr Engine::Vec2 kChestButtonAt{kSideColumnX, 520};
inline constexpr Engine::Vec2 kQuestButtonAt{kSideColumnX, 360};
inline constexpr Engine::Vec2 kBoosterShopButtonAt{kSideColumnX, 200};
inline constexpr Engine::Vec2 kPauseSize{144, 144};
// The banner waits off the left edge and slides out past the right one.
inline constexpr Engine::Vec2 kBannerHome{-1100, 200};
}  // namespace HudLayout

// The HUD canvas with every piece above; the shield buttons work `shield`,
// the auto-spawn button shows `autoSpawner`. Returns the HUD's manager.
GUIManager* BuildHud(Shield* shield, AutoSpawnGun& autoSpawner);

}  // namespace Tavrin::Plumeward
