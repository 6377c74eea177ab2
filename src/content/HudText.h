#pragma once
// The bold, outlined label of the HUD: readable over the battlefield's art.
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

}  // namespace Tavrin::Plumeward
