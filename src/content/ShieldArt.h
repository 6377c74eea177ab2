#pragma once
// Procedural art of the shield, painted once at first use: a stone rampart
// with battlements in four looks, from whole to nearly broken, and the icons
// of its HUD buttons.
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace Tavrin::Plumeward::ShieldArt {

using SpriteRef = std::shared_ptr<const Engine::Sprite>;

// The wall's drawn size in world units; painted at twice the world's 100
// pixels per unit so it stays crisp on a large phone.
inline constexpr Engine::Vec2 kWallSize{0.84f, 5.8f};
inline constexpr int kWearStageCount = 4;

// Whole, cracked, badly cracked with chips gone, crumbling with blocks gone.
const std::vector<SpriteRef>& WallStages();

// Icons for the HUD, `size` canvas units square.
SpriteRef WrenchIcon(float size);
SpriteRef UpgradeArrowIcon(float size);
SpriteRef CoinIcon(float size);

}  // namespace Tavrin::Plumeward::ShieldArt
