#pragma once
// Every icon of the game's screens by name: the sprite names the data assets
// use (a gun's thumb, a booster's icon, a collected skill's skillIcon ...) and
// the screens' own ones (see GameIcons.cpp for the list). Painted once, on a
// square texture, kept for the run.
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace Tavrin::Plumeward {

// Null for a name no icon has: callers leave the image as it is.
std::shared_ptr<const Engine::Sprite> GameIcon(std::string_view name);

}  // namespace Tavrin::Plumeward
