#pragma once
// The colours the game's own screens share: gold titles, cream text, and the
// dark edge that keeps either readable over art.
#include "engine/math/Vector.h"

namespace Tavrin::Plumeward::ScreenColors {

inline constexpr Engine::Color kCream = Engine::Color::Hex(0xFFF4DC);
inline constexpr Engine::Color kGold = Engine::Color::Hex(0xFFC83D);
inline constexpr Engine::Color kTextEdge = Engine::Color::Hex(0x0B1220, 0.8f);

}  // namespace Tavrin::Plumeward::ScreenColors
