/*
 * Paints the missile picture in code and serves it as a shared sprite. The first call to Missile
 * paints the image, packs it into a small atlas of its own, builds that into the main texture
 * store and keeps the sprite; later calls return the same one.
 */
#include "content/SkillBulletArt.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureStore.h"

namespace Tavrin::Plumeward::SkillBulletArt {
namespace {

using Engine::Color;
using Engine::Fill;
using Engine::Vec2;

// The 48 x 120 pixel image becomes 0.24 x 0.6 world units.
constexpr float kPixelsPerUnit = 200;

Engine::Image PaintMissile() {
  Engine::Image image(48, 120);
  Engine::Painter p(image);
  const Color red = Color::Hex(0xD8342C), darkRed = Color::Hex(0x8E1C1C);
  // Fins first, so the body overlaps their roots.
  const Vec2 leftFin[] = {{14, 78}, {3, 104}, {3, 114}, {16, 104}};
  const Vec2 rightFin[] = {{34, 78}, {45, 104}, {45, 114}, {32, 104}};
  p.FillPolygon(leftFin, Fill::Linear({3, 90}, red, {16, 90}, darkRed));
  p.FillPolygon(rightFin, Fill::Linear({32, 90}, darkRed, {45, 90}, red));
  p.FillRoundedRect(14, 30, 20, 82, 6, Fill::Linear({14, 0}, Color::Hex(0xFFFFFF), {34, 0}, Color::Hex(0x9AA4B4)));
  // Image y grows downwards, so the tip at y 2 is the top of the picture.
  const Vec2 nose[] = {{24, 2}, {35, 32}, {13, 32}};
  p.FillPolygon(nose, Fill::Linear({13, 0}, red, {35, 0}, darkRed));
  p.FillRect(14, 52, 20, 6, Color::Hex(0x3A4A66));
  p.FillCircle({24, 42}, 4, Color::Hex(0x7FD4FF));
  p.FillRect(18, 110, 12, 6, Color::Hex(0x4A4A52));
  // Comes after all the shapes, since anything painted later would cover the line.
  p.Outline(2, Color::Hex(0x1E1A22));
  return image;
}

}  // namespace

std::shared_ptr<const Engine::Sprite> Missile() {
  // A local static is initialised once, on the first call, so the texture store must be usable by
  // then.
  static const std::shared_ptr<const Engine::Sprite> sprite = [] {
    Engine::SpriteAtlas atlas("skill_bullets", 128);
    atlas.Add("skill/missile", PaintMissile(), kPixelsPerUnit);
    atlas.Build(Engine::TextureStore::Main());
    return atlas.Get("skill/missile");
  }();
  return sprite;
}

}  // namespace Tavrin::Plumeward::SkillBulletArt
