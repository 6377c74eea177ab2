#pragma once
// Procedural art of the enemies, drawn once at first use: for each kind the
// frames of its four animation states, facing -x, told apart by outline and
// size as much as by colour (a round goblin, a lean runner leaning into its
// stride, a square brute with a club, a bomber under a lit barrel, a knight
// behind helmet and shield); the health bar; the glyphs of damage numbers.
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace Tavrin {
struct GlyphSet;
}

namespace Tavrin::Engine {
class Painter;
}

namespace Tavrin::Plumeward::EnemyArt {

using SpriteRef = std::shared_ptr<const Engine::Sprite>;

// World units are 100 pixels, as the reference screen's.
inline constexpr float kPixelsPerUnit = 100;

enum class EnemyLook { Walker, Runner, Brute, Bomber, Knight };

struct EnemyFrames {
  std::vector<SpriteRef> idle, walk, attack, dead;
  // The body's box in world units from the object's position: bodyMin.x is
  // its front (the side facing the shield), bodyMin.y its soles.
  Engine::Vec2 bodyMin, bodyMax;
};

const EnemyFrames& FramesOf(EnemyLook look);
// A kind standing, the top left of its box at `origin`, `scale` times its size
// in play: the drawing of its icon.
void PaintIcon(Engine::Painter& painter, EnemyLook look, float scale, Engine::Vec2 origin);

// The bar's back and its fill; the fill's pivot is its left edge.
SpriteRef HealthBarBack();
SpriteRef HealthBarFill();
inline constexpr float kHealthBarWidth = 0.76f;  // world units of the fill at full

// Digits, '-' and '.', white with a dark rim, for tinting.
std::shared_ptr<const GlyphSet> DamageGlyphs();

}  // namespace Tavrin::Plumeward::EnemyArt
