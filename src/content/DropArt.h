#pragma once
// The sprites of the drops a killed enemy leaves, drawn once into one atlas of
// the main texture store on first use, at 100 pixels a unit as the world's
// sprites: a gold coin, a small banded chest, and a glowing skill orb.
#include <memory>

#include "engine/render/Sprite.h"

namespace Tavrin::Plumeward {

struct DropSprites {
  using SpriteRef = std::shared_ptr<const Engine::Sprite>;
  SpriteRef coin;   // 0.5 units across, seen face on
  SpriteRef chest;  // 0.7 units wide, lid shut
  SpriteRef orb;    // 0.56 units across, a star in a swirl of light
};

const DropSprites& DropArt();

}  // namespace Tavrin::Plumeward
