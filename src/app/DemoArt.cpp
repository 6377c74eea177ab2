/*
 * Paints the demo's pictures in code and hands them out as sprites. A picture is drawn on the
 * first call of its function, passed through Make into the main texture store, and kept in a
 * static, so later calls cost no painting and give the same sprite. Within a picture the order of
 * calls is the depth: what is painted later covers what came before. Coordinates are pixels with y
 * growing downwards.
 */
#include "app/DemoArt.h"

#include <cmath>
#include <string>

#include "engine/render/Painter.h"
#include "engine/render/TextureStore.h"

namespace Tavrin::Plumeward::DemoArt {
namespace {

using Engine::Color;
using Engine::Fill;
using Engine::Image;
using Engine::Painter;
using Engine::Vec2;

// The name gets the prefix "demo/", which sets these sprites apart in the shared store, so names
// must differ within this set.
SpriteRef Make(std::string name, Image image) {
  return Engine::TextureStore::Main().CreateSprite("demo/" + name, std::move(image), kPixelsPerUnit);
}

// A hill line across the width, a sum of slow waves, filled down to the
// bottom one pixel column at a time (the top edge stays soft).
void Ridge(Painter& p, float w, float h, float base, float amplitude, float phase, Color top, Color bottom) {
  // The waves reach at most 0.85 of the amplitude, so the gradient starts a little above the
  // highest crest.
  const Fill fill = Fill::Linear({0, base - amplitude}, top, {0, h}, bottom);
  for (int column = 0; column < static_cast<int>(w); ++column) {
    const float x = static_cast<float>(column) + 0.5f;
    // Subtracting lifts the crest, as y grows downwards. With a base of 90 and an amplitude of 40
    // the line stays between 56 and 124. The x is taken at the column's centre.
    const float y = base - amplitude * (std::sin(x / w * 5.2f + phase) * 0.6f + std::sin(x / w * 11.0f + phase * 2) * 0.25f);
    p.FillRect(static_cast<float>(column), y, 1, h - y, fill);
  }
}

// All offsets and sizes scale with size, so one shape serves the three clouds of the sky.
void Cloud(Painter& p, Vec2 at, float size) {
  const Color white = Color::Hex(0xFFFFFF, 0.92f);
  p.FillEllipse({at.x, at.y + size * 0.15f}, {size * 1.1f, size * 0.45f}, white);
  p.FillCircle({at.x - size * 0.45f, at.y}, size * 0.45f, white);
  p.FillCircle({at.x + size * 0.2f, at.y - size * 0.2f}, size * 0.6f, white);
}

// A larger wingLift raises both wings, the near one by the full amount and the far one by half. At
// 22 the near wing's centre moves from y 82 to 60 and the far one's from 60 to 49.
Image BirdFrame(float wingLift) {
  Image image(160, 140);
  Painter p(image);
  const Vec2 body{78, 78};
  // The far wing first, the body over it, then the near wing.
  p.FillEllipse({body.x - 6, body.y - 18 - wingLift * 0.5f}, {30, 14 + wingLift * 0.2f}, Color::Hex(0xE9A40F));
  p.FillEllipse(body, {50, 44}, Fill::Radial({body.x - 14, body.y - 16}, 60, Color::Hex(0xFFE066), Color::Hex(0xF7B500)));
  p.FillEllipse({body.x + 4, body.y + 14}, {30, 20}, Color::Hex(0xFFF3C4));
  p.FillEllipse({body.x - 16, body.y + 4 - wingLift}, {30, 14}, Color::Hex(0xF2A900));
  p.FillCircle({body.x + 22, body.y - 14}, 11, Color::White());
  p.FillCircle({body.x + 25, body.y - 14}, 6, Color::Hex(0x2B2140));
  p.FillCircle({body.x + 27, body.y - 16}, 2, Color::White());
  const Vec2 beak[] = {{body.x + 42, body.y - 6}, {body.x + 66, body.y + 2}, {body.x + 42, body.y + 10}};
  p.FillPolygon(beak, Color::Hex(0xFF7A2F));
  const Vec2 crest[] = {{body.x - 4, body.y - 40}, {body.x + 6, body.y - 62}, {body.x + 12, body.y - 38}};
  p.FillPolygon(crest, Color::Hex(0xFF5A4E));
  // The outline is given no shape, so it works from what is painted by then; a part added after it
  // would go without.
  p.Outline(3, Color::Hex(0x4A3B2B));
  return image;
}

}  // namespace

SpriteRef Sky() {
  static SpriteRef sprite = [] {
    Image image(540, 960);
    Painter p(image);
    p.FillRect(0, 0, 540, 960, Fill::Linear({0, 0}, Color::Hex(0x5AB3F0), {0, 700}, Color::Hex(0xCFEFFF)));
    p.FillCircle({440, 250}, 60, Fill::Radial({440, 250}, 60, Color::Hex(0xFFF6C9), Color::Hex(0xFFE27A)));
    // The halo is wider than the sun and mostly transparent, so the disc painted before it still
    // shows through.
    p.FillCircle({440, 250}, 86, Color::Hex(0xFFF6C9, 0.2f));
    Cloud(p, {110, 200}, 70);
    Cloud(p, {330, 320}, 55);
    Cloud(p, {150, 420}, 40);
    return Make("sky", std::move(image));
  }();
  return sprite;
}

SpriteRef Hills() {
  static SpriteRef sprite = [] {
    Image image(540, 600);
    Painter p(image);
    // The far ridge goes first. It starts higher and is filled to the bottom, so painted second it
    // would cover the nearer one.
    Ridge(p, 540, 600, 90, 40, 0.6f, Color::Hex(0x9BD77A), Color::Hex(0x6DBB5A));
    Ridge(p, 540, 600, 190, 34, 2.4f, Color::Hex(0x6CC25A), Color::Hex(0x3F9A45));
    return Make("hills", std::move(image));
  }();
  return sprite;
}

std::vector<SpriteRef> BirdFrames() {
  static std::vector<SpriteRef> frames = [] {
    std::vector<SpriteRef> made;
    // The lift passes 12 on the way up and again on the way down, so the four frames loop without
    // a jump. Frames 1 and 3 look alike but are separate sprites, bird1 and bird3.
    const float lifts[] = {0, 12, 22, 12};
    for (int i = 0; i < 4; ++i) made.push_back(Make("bird" + std::to_string(i), BirdFrame(lifts[i])));
    return made;
  }();
  return frames;
}

SpriteRef Coin() {
  static SpriteRef sprite = [] {
    Image image(64, 64);
    Painter p(image);
    // The darker disc is larger and 3 pixels lower than the face. It ends at y 63 and the face at
    // 58, which leaves a thick rim below and a thin one of 1 pixel on top.
    p.FillCircle({32, 34}, 29, Color::Hex(0xC7861A));
    p.FillCircle({32, 31}, 27, Fill::Radial({24, 22}, 36, Color::Hex(0xFFF0A0), Color::Hex(0xFFC22E)));
    p.StrokeCircle({32, 31}, 19, 4, Color::Hex(0xE8A317));
    // The bar is centred on the face: 29 to 35 around x 32, and 21 to 41 around y 31.
    p.FillRect(29, 21, 6, 20, Color::Hex(0xE8A317));
    return Make("coin", std::move(image));
  }();
  return sprite;
}

}  // namespace Tavrin::Plumeward::DemoArt
