#pragma once
// The sprites the combat effects are made of, drawn once into one atlas of the
// main texture store on first use. Most are white or grey so that each piece
// of an effect tints them; the fire and the debris carry their own colours.
#include <memory>

#include "engine/render/Sprite.h"

namespace Tavrin::Plumeward {

struct EffectSprites {
  using SpriteRef = std::shared_ptr<const Engine::Sprite>;
  SpriteRef glow;      // soft round light, 1 unit across
  SpriteRef puff;      // a ball of smoke, shaded from the top left
  SpriteRef spark;     // a streak pointing along +x, bright at its head
  SpriteRef ring;      // a thin soft ring, for shock waves and portals
  SpriteRef star;      // a four-pointed flash
  SpriteRef flame;     // a muzzle flame pointing along +x
  SpriteRef fireball;  // a lumpy ball of fire, white-hot in the middle
  SpriteRef shard;     // a chip of stone and wood
};

const EffectSprites& EffectArt();

}  // namespace Tavrin::Plumeward
