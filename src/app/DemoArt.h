#pragma once
// Procedural art of the demo screen: a sky, rolling hills, a flapping bird
// (four frames) and a coin.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace Tavrin::Plumeward::DemoArt {

using SpriteRef = std::shared_ptr<const Engine::Sprite>;

// World units are 50 pixels: the sky fills a 10.8 x 19.2 unit view.
inline constexpr float kPixelsPerUnit = 50;

SpriteRef Sky();
SpriteRef Hills();
std::vector<SpriteRef> BirdFrames();
SpriteRef Coin();

}  // namespace Tavrin::Plumeward::DemoArt
