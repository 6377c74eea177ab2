/*
 * Makes a skinned button that carries either an icon or a caption, never both: the icon lookup
 * comes first and its outcome decides.
 */
#include "content/HudParts.h"

#include <algorithm>

#include "content/GameIcons.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace Tavrin::Plumeward {

Engine::Button* IconButton(Engine::Transform& parent, std::string name, Panekit::SkinColor color,
                           std::string_view icon, std::string_view caption, Engine::Vec2 size, Engine::Vec2 at) {
  auto sprite = GameIcon(icon);
  Engine::Button* button =
      Panekit::UiParts::SkinButton(parent, std::move(name), color, sprite ? "" : caption, size, at);
  // The icon is a square sized from the shorter side, so it fits oblong buttons too: 144 x 170
  // gives about 89 units.
  const float side = std::min(size.x, size.y) * 0.62f;
  if (sprite) Panekit::UiParts::Image(button->transform(), "Icon", sprite, {side, side})->raycastTarget = false;
  return button;
}

}  // namespace Tavrin::Plumeward
