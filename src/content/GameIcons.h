#pragma once
// Every icon of the game's screens by name: the sprite names the data assets
// use (a gun's thumb, an enemy's thumb, a passive skill's thumb, the shield's
// thumb, a booster's icon, a collected skill's skillIcon) and the screens' own
// ones ("coin", "chest", "quest", "lock", "star_on", "star_off", "pause",
// "settings", "home", "replay", "next", "prev", "music", "sound", "check",
// "shop", "booster", "ad", "close"). Painted once, on a square texture of
// kGameIconPixels, kept for the run; shown at 96 canvas units or more.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace Tavrin::Plumeward {

inline constexpr float kGameIconPixels = 192;

// Null for a name no icon has: callers leave the image as it is.
std::shared_ptr<const Engine::Sprite> GameIcon(std::string_view name);

// Every name GameIcon knows, screens' icons first.
std::vector<std::string_view> GameIconNames();

}  // namespace Tavrin::Plumeward
