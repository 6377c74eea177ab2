#pragma once
// Procedural art of the board, painted once at first use: the two kinds of
// slot, the ring under a selected unit, and the icons of the board's HUD
// buttons. A battle slot is a narrow steel firing step with chevrons pointing
// down the lane; a reserve slot is a wide rounded pad of trodden earth with a
// dashed border: they differ in shape and marking, not in colour alone.
#include <memory>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace Tavrin::Plumeward::BoardArt {

using SpriteRef = std::shared_ptr<const Engine::Sprite>;

// World sizes of the drawn tiles.
inline constexpr Engine::Vec2 kBattleTileSize{0.55f, 1.2f};
inline constexpr Engine::Vec2 kReserveTileSize{1.7f, 1.7f};
inline constexpr Engine::Vec2 kRingSize{1.0f, 0.42f};

SpriteRef BattleTile();
SpriteRef ReserveTile();
SpriteRef SelectionRing();

// HUD icons, `size` canvas units square.
SpriteRef BinIcon(float size);
SpriteRef AutoSpawnIcon(float size);
SpriteRef BuyIcon(float size);

}  // namespace Tavrin::Plumeward::BoardArt
