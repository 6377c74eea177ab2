#pragma once
// Procedural art of the player's units, drawn once at first use, in the
// enemies' style (dark rim, soft gradients): a small round warrior facing +x
// whose uniform changes with the era of its gun (wood, powder, steel,
// energy), the guns of the twelve levels (slingshot ... plasma lance), each
// bigger, more elaborate and more colourful than the last and held in the
// warrior's fist, their bullets, the unit's shadow and its level plate.
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace Tavrin::Engine {
class Painter;
}

namespace Tavrin::Plumeward::UnitArt {

using SpriteRef = std::shared_ptr<const Engine::Sprite>;

// A warrior stands about 1.2 world units tall on his slot (which attaches him
// at 0.9): he fills a reserve pad and reads next to the enemies, 0.8 to 1.6
// tall, on a battle step. Drawn near the world's 100 pixels per unit.
inline constexpr float kPixelsPerUnit = 82;
// Bullets stay small and crisp.
inline constexpr float kBulletPixelsPerUnit = 200;
// Levels that have art of their own; higher levels wear the last one's.
inline constexpr int kLevelCount = 12;

struct WarriorFrames {
  std::vector<SpriteRef> idle, shoot;
  // Where the fist holds the gun and where the boots stand, in world units
  // from the body's pivot.
  Engine::Vec2 hand, feet;
};

struct GunLook {
  SpriteRef sprite;  // pivot at the grip
  // The barrel's end, in world units from the grip.
  Engine::Vec2 muzzle;
};

// The uniform of the era of gun `level` (three levels an era).
const WarriorFrames& WarriorOf(int level);
const GunLook& GunOf(int level);
SpriteRef BulletOf(int level);
// Gun `level` tilted up to the right, its grip at `origin`, `scale` times its
// size in play: the drawing of its icon.
void PaintGunIcon(Engine::Painter& painter, int level, float scale, Engine::Vec2 origin);
SpriteRef Shadow();
SpriteRef LevelPlate();

}  // namespace Tavrin::Plumeward::UnitArt
