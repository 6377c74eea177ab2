#pragma once
// Pieces the HUD's builders share: the bold, outlined label that stays
// readable over the battlefield's art, and a skinned button showing a game
// icon.
#include <string>
#include <string_view>

#include "content/ScreenColors.h"
#include "dialogs/UiParts.h"

namespace Tavrin::Plumeward {

inline Panekit::UiParts::LabelStyle HudLabel(int size, Engine::Color color,
                                             Engine::Color edge = ScreenColors::kTextEdge) {
  Panekit::UiParts::LabelStyle style;
  style.fontSize = size;
  style.color = color;
  style.bold = true;
  style.outline = edge;
  return style;
}

// The icon of that name over the button's face, or `caption` when the game
// has no such icon.
Engine::Button* IconButton(Engine::Transform& parent, std::string name, Panekit::SkinColor color,
                           std::string_view icon, std::string_view caption, Engine::Vec2 size, Engine::Vec2 at);

}  // namespace Tavrin::Plumeward
