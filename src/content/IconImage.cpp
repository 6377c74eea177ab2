/*
 * Looks an icon up by name and sets tint and sprite together, so a missing icon leaves the image
 * transparent.
 */
#include "content/IconImage.h"

#include "content/GameIcons.h"
#include "engine/ui/UiImage.h"

namespace Tavrin::Plumeward {

void ShowIcon(Engine::UiImage* image, std::string_view name) {
  if (!image) return;
  auto sprite = GameIcon(name);
  // The sprite is tested here because the next line moves it away.
  image->SetColor(sprite ? Engine::Color::White() : Engine::Color::Clear());
  image->SetSprite(std::move(sprite));
}

}  // namespace Tavrin::Plumeward
