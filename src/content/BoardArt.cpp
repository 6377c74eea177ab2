/*
 * Paints the board's slot tiles, selection ring and HUD icons and hands them out as sprites. The
 * tiles and the ring have fixed world sizes: Canvas makes an image of the matching pixel size, a
 * painting function fills it, and Make stores it under a "board/" name. The icons take their size
 * from the caller and go through PaintedIcon instead, with shapes given as fractions of the side
 * so that they scale with it.
 */
#include "content/BoardArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/PaintedIcon.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureStore.h"

namespace Tavrin::Plumeward::BoardArt {
namespace {

using Engine::Color;
using Engine::Fill;
using Engine::Image;
using Engine::Painter;
using Engine::Vec2;

// Twice the world's 100 pixels per unit, crisp on a large phone.
constexpr float kPixelsPerUnit = 200;

SpriteRef Make(std::string name, Image image, float pixelsPerUnit) {
  return Engine::TextureStore::Main().CreateSprite("board/" + name, std::move(image), pixelsPerUnit);
}

// Rounded, as the float products need not be whole. A battle tile of 0.55 by 1.2 units becomes 110
// by 240 pixels, a reserve tile 340 by 340. Make must be given the same kPixelsPerUnit, or the
// sprite would miss its world size.
Image Canvas(Vec2 worldSize) {
  return Image(static_cast<int>(std::lround(worldSize.x * kPixelsPerUnit)),
               static_cast<int>(std::lround(worldSize.y * kPixelsPerUnit)));
}

Image PaintBattleTile() {
  Image image = Canvas(kBattleTileSize);
  Painter p(image);
  const float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
  p.FillRoundedRect(2, 2, w - 4, h - 4, w * 0.12f,
                    Fill::Linear({0, 0}, Color::Hex(0x8C96A6), {0, h}, Color::Hex(0x4B5363)));
  p.StrokeRoundedRect(2, 2, w - 4, h - 4, w * 0.12f, std::max(3.0f, w * 0.06f), Color::Hex(0xE0A030));
  // Chevrons down the lane (+x): where this slot's unit fires.
  for (int i = 0; i < 3; ++i) {
    // The middles are at 0.3, 0.5 and 0.7 of the height: rows 72, 120 and 168 of 240. The
    // polygon's last corner, at 0.54 of the width, makes the notch in the back of each chevron.
    const float y = h * (0.3f + 0.2f * static_cast<float>(i));
    const Vec2 chevron[] = {{w * 0.28f, y - h * 0.07f}, {w * 0.5f, y - h * 0.07f}, {w * 0.76f, y},
                            {w * 0.5f, y + h * 0.07f},  {w * 0.28f, y + h * 0.07f}, {w * 0.54f, y}};
    p.FillPolygon(chevron, Color::Hex(0xF2C14E, 0.85f));
  }
  // Rivets at the corners.
  for (Vec2 at : {Vec2{w * 0.22f, h * 0.07f}, Vec2{w * 0.78f, h * 0.07f}, Vec2{w * 0.22f, h * 0.93f},
                  Vec2{w * 0.78f, h * 0.93f}})
    p.FillCircle(at, w * 0.05f, Color::Hex(0x2E3440));
  return image;
}

Image PaintReserveTile() {
  Image image = Canvas(kReserveTileSize);
  Painter p(image);
  const float s = static_cast<float>(image.width());
  p.FillRoundedRect(s * 0.04f, s * 0.04f, s * 0.92f, s * 0.92f, s * 0.2f,
                    Fill::Radial({s * 0.45f, s * 0.4f}, s * 0.7f, Color::Hex(0xB89A6A, 0.8f),
                                 Color::Hex(0x8A6E45, 0.8f)));
  // A dashed border: a place to stand in reserve, not a firing step.
  const float inset = s * 0.12f, span = s - 2 * inset, dash = span / 9;
  // Each side is cut into nine parts and the even ones are painted: five dashes and four gaps, so
  // a side begins and ends with a dash and the corners are closed.
  for (int i = 0; i < 9; i += 2) {
    const float at = inset + dash * static_cast<float>(i);
    p.FillRect(at, inset, dash, s * 0.025f, Color::Hex(0xF4E6C4, 0.9f));
    p.FillRect(at, s - inset - s * 0.025f, dash, s * 0.025f, Color::Hex(0xF4E6C4, 0.9f));
    p.FillRect(inset, at, s * 0.025f, dash, Color::Hex(0xF4E6C4, 0.9f));
    p.FillRect(s - inset - s * 0.025f, at, s * 0.025f, dash, Color::Hex(0xF4E6C4, 0.9f));
  }
  return image;
}

Image PaintRing() {
  Image image = Canvas(kRingSize);
  Painter p(image);
  const float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
  p.FillEllipse({w / 2, h / 2}, {w * 0.48f, h * 0.46f}, Color::Hex(0xFFE066, 0.95f));
  // Lies over the middle of the first ellipse and leaves a stronger rim, 20 pixels wide at the
  // sides and about 13 above and below.
  p.FillEllipse({w / 2, h / 2}, {w * 0.38f, h * 0.3f}, Color::Hex(0xFFF6C8, 0.35f));
  return image;
}

SpriteRef Icon(const char* kind, float size, const std::function<void(Painter&, float)>& paint) {
  return PaintedIcon(std::string("board/") + kind, size, paint);
}

}  // namespace

// Painted on the first call and kept, so all battle slots share one sprite. ReserveTile and
// SelectionRing work the same way.
SpriteRef BattleTile() {
  static const SpriteRef tile = Make("battle_tile", PaintBattleTile(), kPixelsPerUnit);
  return tile;
}

SpriteRef ReserveTile() {
  static const SpriteRef tile = Make("reserve_tile", PaintReserveTile(), kPixelsPerUnit);
  return tile;
}

SpriteRef SelectionRing() {
  static const SpriteRef ring = Make("selection_ring", PaintRing(), kPixelsPerUnit);
  return ring;
}

SpriteRef BinIcon(float size) {
  return Icon("bin", size, [](Painter& p, float s) {
    const Color body = Color::Hex(0xE9EEF5), edge = Color::Hex(0x7A1F1F);
    p.FillRoundedRect(s * 0.38f, s * 0.1f, s * 0.24f, s * 0.1f, s * 0.03f, body);
    p.FillRoundedRect(s * 0.16f, s * 0.18f, s * 0.68f, s * 0.1f, s * 0.03f, body);
    const Vec2 can[] = {{s * 0.22f, s * 0.32f}, {s * 0.78f, s * 0.32f}, {s * 0.72f, s * 0.9f}, {s * 0.28f, s * 0.9f}};
    p.FillPolygon(can, body);
    for (float x : {0.38f, 0.5f, 0.62f}) p.Line({s * x, s * 0.42f}, {s * x, s * 0.8f}, s * 0.05f, edge);
    // At least 2, so that the outline does not vanish on a small icon; the share of s takes over
    // from about 45 upwards.
    p.Outline(std::max(2.0f, s * 0.045f), edge);
  });
}

SpriteRef AutoSpawnIcon(float size) {
  return Icon("auto", size, [](Painter& p, float s) {
    // Two arrows chasing round a circle: again and again, by itself.
    const Vec2 c{s * 0.5f, s * 0.5f};
    const float r = s * 0.3f;
    for (int half = 0; half < 2; ++half) {
      // The arrows start half a turn apart. Each arc sweeps 2.4 radians in 12 short lines, and its
      // head ends 0.45 further on, at 2.85, which leaves about 0.29 open before the other arrow
      // begins at 3.14. A longer sweep would close the ring.
      const float start = 3.14159265f * static_cast<float>(half);
      Vec2 last{c.x + r * std::cos(start), c.y + r * std::sin(start)};
      for (int i = 1; i <= 12; ++i) {
        const float a = start + 2.4f * static_cast<float>(i) / 12;
        const Vec2 next{c.x + r * std::cos(a), c.y + r * std::sin(a)};
        p.Line(last, next, s * 0.1f, Color::White());
        last = next;
      }
      const float a = start + 2.4f;
      const Vec2 tip{c.x + r * std::cos(a + 0.45f), c.y + r * std::sin(a + 0.45f)};
      // The head's base lies across the end of the arc, 0.24 of the side wide against the line's
      // 0.1.
      const Vec2 out{c.x + (r + s * 0.12f) * std::cos(a), c.y + (r + s * 0.12f) * std::sin(a)};
      const Vec2 in{c.x + (r - s * 0.12f) * std::cos(a), c.y + (r - s * 0.12f) * std::sin(a)};
      const Vec2 head[] = {tip, out, in};
      p.FillPolygon(head, Color::White());
    }
    p.Outline(std::max(2.0f, s * 0.04f), Color::Hex(0x1E4D2B));
  });
}

SpriteRef BuyIcon(float size) {
  return Icon("buy", size, [](Painter& p, float s) {
    p.FillRoundedRect(s * 0.4f, s * 0.14f, s * 0.2f, s * 0.72f, s * 0.05f, Color::White());
    p.FillRoundedRect(s * 0.14f, s * 0.4f, s * 0.72f, s * 0.2f, s * 0.05f, Color::White());
    // After both bars, so that they are outlined together as one plus.
    p.Outline(std::max(2.0f, s * 0.045f), Color::Hex(0x1E3F73));
  });
}

}  // namespace Tavrin::Plumeward::BoardArt
