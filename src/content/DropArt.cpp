/*
 * Paints the three drop pictures in code and packs them into one atlas. The first call of DropArt
 * runs Draw, which paints, adds, builds and then fetches the sprites; later calls return the same
 * set. Image coordinates are in pixels with y growing downwards.
 */
#include "content/DropArt.h"

#include <cmath>
#include <string>

#include "engine/render/Painter.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureStore.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Color;
using Engine::Fill;
using Engine::Image;
using Engine::Painter;
using Engine::Vec2;

constexpr float kPixelsPerUnit = 100;

// A five-pointed star round `c`, outer radius `r`.
void Star(Painter& p, Vec2 c, float r, const Fill& fill) {
  // Ten corners 36 degrees apart, starting straight up, alternate between the tips at r and the
  // notches at 0.45 r. For r = 10 round (25, 24) the first tip is (25, 14) and the notches lie 4.5
  // from the centre.
  Vec2 points[10];
  for (int i = 0; i < 10; ++i) {
    const float a = -1.5708f + static_cast<float>(i) * 0.6283f;
    const float reach = i % 2 == 0 ? r : r * 0.45f;
    points[i] = {c.x + std::cos(a) * reach, c.y + std::sin(a) * reach};
  }
  p.FillPolygon(points, fill);
}

Image Coin() {
  Image image(50, 50);
  Painter p(image);
  const Vec2 c{25, 25};
  // The rim ends 2 pixels inside the image, the width of the outline drawn last. The face sits one
  // pixel higher than the rim, which makes the rim 2 thick at the top and 4 at the bottom.
  p.FillCircle(c, 23, Color::Hex(0xB8741A));
  p.FillCircle({25, 24}, 20, Fill::Linear({12, 8}, Color::Hex(0xFFE680), {38, 44}, Color::Hex(0xF0A81E)));
  p.StrokeCircle({25, 24}, 15, 2, Color::Hex(0xD58A16));
  Star(p, {25, 24}, 10, Color::Hex(0xFFF4C0));
  // The shine of a turning coin, top left.
  p.Line({14, 16}, {19, 11}, 3, Color::Hex(0xFFFFFF, 0.8f));
  p.Outline(2, Color::Hex(0x5A3408));
  return image;
}

Image Chest() {
  Image image(70, 60);
  Painter p(image);
  // Lid, body, the gold bands and the lock.
  p.FillRoundedRect(4, 6, 62, 22, 10, Fill::Linear({0, 6}, Color::Hex(0xB7743C), {0, 28}, Color::Hex(0x8A4E22)));
  p.FillRect(4, 26, 62, 30, Fill::Linear({0, 26}, Color::Hex(0x9C5A2A), {0, 56}, Color::Hex(0x6E3B18)));
  p.FillRect(4, 24, 62, 5, Color::Hex(0xF2C14A));
  for (float x : {12.0f, 52.0f}) p.FillRect(x, 6, 6, 50, Color::Hex(0xE8B43C));
  p.FillRoundedRect(29, 20, 12, 16, 3, Color::Hex(0xFFE07A));
  p.FillCircle({35, 27}, 2.5f, Color::Hex(0x5A3408));
  p.Line({10, 11}, {30, 9}, 2, Color::Hex(0xFFFFFF, 0.35f));
  p.Outline(2, Color::Hex(0x3A2010));
  return image;
}

Image Orb() {
  Image image(56, 56);
  Painter p(image);
  const Vec2 c{28, 28};
  // The halo's alpha falls from 0.55 to 0 at its rim, so it has no hard edge. The dark line goes
  // round the ball alone.
  p.FillCircle(c, 27, Fill::Radial(c, 27, Color::Hex(0x9EE8FF, 0.55f), Color::Hex(0x6A5CFF, 0)));
  p.FillCircle(c, 19, Fill::Radial({23, 22}, 20, Color::Hex(0xE4F8FF), Color::Hex(0x4C6CFF)));
  p.StrokeCircle(c, 19, 2, Color::Hex(0x2A2E8A));
  Star(p, c, 11, Color::Hex(0xFFFFFF));
  p.FillCircle({20, 19}, 4, Color::Hex(0xFFFFFF, 0.7f));
  return image;
}

DropSprites Draw() {
  Engine::SpriteAtlas atlas("drops", 256);
  atlas.Add("drop/coin", Coin(), kPixelsPerUnit);
  atlas.Add("drop/chest", Chest(), kPixelsPerUnit);
  atlas.Add("drop/orb", Orb(), kPixelsPerUnit);
  atlas.Build(Engine::TextureStore::Main());
  // Matched to the fields of DropSprites by position. All three have one type, so a swapped order
  // would still compile and show the wrong picture.
  return {atlas.Get("drop/coin"), atlas.Get("drop/chest"), atlas.Get("drop/orb")};
}

}  // namespace

const DropSprites& DropArt() {
  static const DropSprites sprites = Draw();
  return sprites;
}

}  // namespace Tavrin::Plumeward
