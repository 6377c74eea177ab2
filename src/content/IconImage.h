#pragma once
// An image showing the game's icon of a name (GameIcon), or nothing at all
// while the game has no icon of that name: never a blank square.
#include <string_view>

namespace Tavrin::Engine {
class UiImage;
}

namespace Tavrin::Plumeward {

// Nothing without an image.
void ShowIcon(Engine::UiImage* image, std::string_view name);

}  // namespace Tavrin::Plumeward
