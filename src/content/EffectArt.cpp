/*
 * Paints the eight effect sprites in code and packs them into one atlas on the first call of
 * EffectArt. Glow, ring, spark and star are pure white with the shape in the alpha, so a tint
 * gives them any colour; the puff is shaded in greys, and flame, fireball and shard carry their
 * own colours. The soft shapes come from a formula run on each pixel, the others from painted
 * polygons and circles.
 */
#include "content/EffectArt.h"

#include <algorithm>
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
using Engine::Rgba8;
using Engine::Vec2;

// Effects are small on screen: 100 pixels a unit, as the world's sprites.
constexpr float kPixelsPerUnit = 100;

// White with an alpha from `shape` (0..1 over the pixel centre in -1..1 square
// coordinates): lights and rings want smoother edges than shapes have.
template <class Shape>
Image WhiteField(int width, int height, Shape shape) {
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The half pixel samples at pixel centres, which keeps the picture symmetric: at width 100,
      // u runs from -0.99 to 0.99.
      const float u = (x + 0.5f) / width * 2 - 1, v = (y + 0.5f) / height * 2 - 1;
      // The clamp lets a shape return values below 0 or above 1, and Spark relies on it for both.
      image.At(x, y) = Rgba8::From({1, 1, 1, std::clamp(shape(u, v), 0.0f, 1.0f)});
    }
  return image;
}

Image Glow() {
  return WhiteField(100, 100, [](float u, float v) {
    const float d2 = u * u + v * v;
    // Squaring makes the light fade out flat at the rim, with no visible edge: 0.56 at half the
    // radius, 0 from the full radius on.
    return d2 >= 1 ? 0.0f : (1 - d2) * (1 - d2);
  });
}

Image Ring() {
  return WhiteField(128, 128, [](float u, float v) {
    // A bell curve round radius 0.84. At 0.09 to either side the alpha is down to 0.37, and where
    // the ring comes nearest the image's border about 0.04, so it does not look cut off.
    const float off = (std::sqrt(u * u + v * v) - 0.84f) / 0.09f;
    return std::exp(-off * off);
  });
}

Image Spark() {
  // Tapered towards the tail (-x), round at the head.
  return WhiteField(72, 16, [](float u, float v) {
    const float along = (u + 1) / 2;  // 0 at the tail, 1 at the head
    // The square root widens the spark fast behind the tail: 0.15 at the tail, 0.575 a quarter of
    // the way along, 1 at the head.
    const float halfWidth = 0.15f + 0.85f * std::sqrt(along);
    const float across = std::fabs(v) / halfWidth;
    const float head = u > 0.8f ? 1 - (u - 0.8f) / 0.2f : 1.0f;
    // Beyond the half width the first factor is negative and is clamped to 0. The spark fades in
    // over the first third and out over the last tenth, and the factor 1.2 makes the core fully
    // opaque.
    return (1 - across * across) * std::min(1.0f, along * 3) * head * 1.2f;
  });
}

Image Star() {
  Image image = WhiteField(96, 96, [](float u, float v) {
    const float d2 = u * u + v * v;
    // A faint halo of half the image's radius, strongest at 0.9 in the middle, lies behind the
    // painted spikes.
    return d2 >= 0.25f ? 0.0f : (1 - d2 * 4) * 0.9f;
  });
  Painter p(image);
  const Vec2 c{48, 48};
  const Vec2 points[] = {{48, 1},  {55, 41}, {95, 48}, {55, 55}, {48, 95}, {41, 55}, {1, 48}, {41, 41}};
  p.FillPolygon(points, Color::White());
  p.FillCircle(c, 9, Color::White());
  return image;
}

Image Puff() {
  Image image(100, 100);
  Painter p(image);
  // One gradient in image coordinates serves all four circles, so they take the same colour where
  // they overlap and read as one ball without seams.
  const Fill shade = Fill::Linear({28, 18}, Color::Hex(0xFFFFFF), {72, 92}, Color::Hex(0x9A9AA2));
  p.FillCircle({50, 58}, 34, shade);
  p.FillCircle({32, 52}, 24, shade);
  p.FillCircle({66, 48}, 26, shade);
  p.FillCircle({46, 34}, 25, shade);
  // The ball's own light, a little above its middle.
  p.FillCircle({42, 40}, 18, Color::Hex(0xFFFFFF, 0.35f));
  return image;
}

Image Flame() {
  Image image(100, 50);
  Painter p(image);
  // Three layers from back to front, each shorter and brighter. The flame is widest near x 20 and
  // narrows to its tip at x 98, where the outer layer has thinned to alpha 0.6.
  const Vec2 outer[] = {{2, 25}, {20, 6}, {52, 12}, {98, 25}, {52, 38}, {20, 44}};
  p.FillPolygon(outer, Fill::Linear({0, 25}, Color::Hex(0xFFB020), {98, 25}, Color::Hex(0xFF5A10, 0.6f)));
  const Vec2 middle[] = {{6, 25}, {22, 13}, {48, 17}, {80, 25}, {48, 33}, {22, 37}};
  p.FillPolygon(middle, Color::Hex(0xFFE060));
  p.FillEllipse({26, 25}, {20, 9}, Color::Hex(0xFFFBE8));
  return image;
}

Image Fireball() {
  Image image(128, 128);
  Painter p(image);
  const Vec2 c{64, 64};
  const Fill fire = Fill::Radial(c, 60, Color::Hex(0xFFC43A), Color::Hex(0xE0461A));
  // A lumpy edge: a ring of overlapping balls round a full middle.
  for (int i = 0; i < 9; ++i) {
    // 0.698 is 40 degrees, so nine balls close the circle. The sines vary distance and size
    // unevenly but give the same picture on every run.
    const float a = i * 0.698f + 0.3f;
    const float r = 36 + 6 * std::sin(i * 2.7f);
    p.FillCircle({c.x + std::cos(a) * r, c.y + std::sin(a) * r}, 19 + 4 * std::cos(i * 1.9f), fire);
  }
  // Covers the hollow inside the ring of balls. It uses the same gradient round the same centre,
  // so no edge shows.
  p.FillCircle(c, 42, fire);
  p.FillCircle({c.x - 6, c.y - 6}, 26, Fill::Radial({c.x - 6, c.y - 6}, 26, Color::Hex(0xFFFBE0), Color::Hex(0xFFD45A)));
  return image;
}

Image Shard() {
  Image image(36, 36);
  Painter p(image);
  const Vec2 chip[] = {{4, 14}, {16, 3}, {32, 9}, {29, 27}, {13, 33}};
  p.FillPolygon(chip, Fill::Linear({8, 6}, Color::Hex(0xB08A62), {28, 30}, Color::Hex(0x5E4330)));
  p.Line({10, 16}, {26, 12}, 2, Color::Hex(0xD6B48A));
  p.Outline(2, Color::Hex(0x2E2018));
  return image;
}

EffectSprites Draw() {
  Engine::SpriteAtlas atlas("effects", 512);
  // The prefix set here has to match the one in the getter below, or the sprites would not be
  // found after the build.
  auto add = [&](const char* name, Image image) { atlas.Add(std::string("effect/") + name, std::move(image), kPixelsPerUnit); };
  add("glow", Glow());
  add("puff", Puff());
  add("spark", Spark());
  add("ring", Ring());
  add("star", Star());
  add("flame", Flame());
  add("fireball", Fireball());
  add("shard", Shard());
  atlas.Build(Engine::TextureStore::Main());
  auto get = [&](const char* name) { return atlas.Get(std::string("effect/") + name); };
  // Matched to EffectSprites by position, so this order must follow the struct's. It is not a
  // matter of names, and a swap would go unnoticed by the compiler.
  return {get("glow"), get("puff"), get("spark"), get("ring"), get("star"), get("flame"), get("fireball"), get("shard")};
}

}  // namespace

// The local static runs Draw once, even with several threads calling. The returned reference stays
// valid until the program's statics are destroyed.
const EffectSprites& EffectArt() {
  static const EffectSprites sprites = Draw();
  return sprites;
}

}  // namespace Tavrin::Plumeward
