/*
 * Paints the pieces of the dialog look in code and hands them out as sprites. A sprite method
 * makes a key from kind, variant and size and passes it with a paint function to Cached, which
 * paints on the first request and returns the stored sprite afterwards. Whatever changes a look
 * must therefore be part of its key, or two looks would share one sprite. In the painting y grows
 * downwards, and later shapes cover earlier ones.
 */
#include "dialogs/DialogSkin.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/TextureStore.h"

namespace Tavrin::Panekit {
namespace {

using Engine::Color;
using Engine::Fill;
using Engine::Image;
using Engine::Painter;
using Engine::Vec2;
using SpriteRef = DialogSkin::SpriteRef;

// Raised faces run from light at the top to base at the bottom; edge is the darker colour behind
// them.
struct Tones {
  Color light, base, edge;
};

Tones TonesOf(SkinColor color) {
  switch (color) {
    case SkinColor::Green: return {Color::Hex(0x8BE36B), Color::Hex(0x4CC43F), Color::Hex(0x2E8A2C)};
    case SkinColor::Red: return {Color::Hex(0xFF8F86), Color::Hex(0xF0524A), Color::Hex(0xA8302E)};
    case SkinColor::Blue: return {Color::Hex(0x7CC8FF), Color::Hex(0x3C94F0), Color::Hex(0x2357A8)};
    case SkinColor::Yellow: return {Color::Hex(0xFFE27A), Color::Hex(0xFFC22E), Color::Hex(0xC7861A)};
    case SkinColor::Orange: return {Color::Hex(0xFFB467), Color::Hex(0xFF8436), Color::Hex(0xC2521F)};
    case SkinColor::Purple: return {Color::Hex(0xC9A2FF), Color::Hex(0x9362E8), Color::Hex(0x5C3AA6)};
  }
  return {Color::White(), Color::White(), Color::White()};
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// Rounds to whole pixels and never below 1, so a size of 0.3 or 0 still gives an image side of one
// pixel.
int Pixels(float units) { return std::max(1, static_cast<int>(std::lround(units))); }

// Uses the same rounding as the image, so widths 299.7 and 300.2 share one sprite. Variant 2 of a
// 300 by 150 button becomes "button/2/300x150".
std::string Key(const char* kind, int variant, Vec2 size) {
  return std::string(kind) + "/" + std::to_string(variant) + "/" + std::to_string(Pixels(size.x)) + "x" +
         std::to_string(Pixels(size.y));
}

// Each piece is painted once per look and size.
SpriteRef Cached(const std::string& key, Vec2 size, const std::function<void(Painter&, float, float)>& paint) {
  static std::map<std::string, SpriteRef> sprites;
  if (auto it = sprites.find(key); it != sprites.end()) return it->second;
  Image image(Pixels(size.x), Pixels(size.y));
  Painter painter(image);
  // Painting works with the rounded pixel size, not the requested one.
  paint(painter, static_cast<float>(image.width()), static_cast<float>(image.height()));
  SpriteRef sprite = Engine::TextureStore::Main().CreateSprite("skin/" + key, std::move(image));
  sprites.emplace(key, sprite);
  return sprite;
}

Fill Vertical(float top, Color topColor, float bottom, Color bottomColor) {
  return Fill::Linear({0, top}, topColor, {0, bottom}, bottomColor);
}

// A face on a darker bottom edge, with a soft gloss across its upper half.
void PaintRaised(Painter& p, float w, float h, float radius, const Tones& t) {
  // A height of 150 gives an edge of 18 and a face 132 high; low pieces keep an edge of at least
  // 4.
  const float edge = std::max(4.0f, h * 0.12f);
  p.FillRoundedRect(0, 0, w, h, radius, t.edge);
  p.FillRoundedRect(0, 0, w, h - edge, radius, Vertical(0, t.light, h - edge, t.base));
  const float inset = std::max(3.0f, h * 0.07f);
  p.FillRoundedRect(inset * 1.5f, inset, w - inset * 3, (h - edge) * 0.42f, radius * 0.7f,
                    Vertical(inset, WithAlpha(Color::White(), 0.45f), inset + (h - edge) * 0.42f,
                             WithAlpha(Color::White(), 0.08f)));
}

}  // namespace

Color DialogSkin::Base(SkinColor color) { return TonesOf(color).base; }

Color DialogSkin::Edge(SkinColor color) { return TonesOf(color).edge; }

SpriteRef DialogSkin::Panel(Vec2 size) {
  return Cached(Key("panel", 0, size), size, [](Painter& p, float w, float h) {
    // The shadow's strip is taken from the sprite's own height: at 860 by 660 the body is 646 high
    // and the cream face 840 by 626. Taking the rim off the radius, 48 to 38, keeps the inner
    // corners parallel to the outer ones.
    const float shadow = 14, rim = 10, radius = 48;
    p.FillRoundedRect(4, shadow, w - 8, h - shadow, radius, WithAlpha(Color::Black(), 0.28f));
    p.FillRoundedRect(0, 0, w, h - shadow, radius, Color::Hex(0x4A3B6B));
    p.FillRoundedRect(rim, rim, w - 2 * rim, h - shadow - 2 * rim, radius - rim,
                      Vertical(rim, Color::Hex(0xFFF9EC), h - shadow - rim, Color::Hex(0xF4E4C6)));
    // A faint inner line keeps the cream from meeting the rim head on.
    p.StrokeRoundedRect(rim, rim, w - 2 * rim, h - shadow - 2 * rim, radius - rim, 4,
                        WithAlpha(Color::Hex(0xD9BF94), 0.9f));
  });
}

SpriteRef DialogSkin::Button(SkinColor color, Vec2 size) {
  return Cached(Key("button", static_cast<int>(color), size), size, [color](Painter& p, float w, float h) {
    // At 300 by 150 the radius is 48; the half width limit matters for narrow buttons, giving 20
    // for one of 40 by 150.
    PaintRaised(p, w, h, std::min(h * 0.32f, w * 0.5f), TonesOf(color));
  });
}

SpriteRef DialogSkin::CloseButton(float diameter) {
  const Vec2 size{diameter, diameter};
  return Cached(Key("close", 0, size), size, [](Painter& p, float w, float h) {
    const Tones t = TonesOf(SkinColor::Red);
    const float edge = h * 0.1f, r = w * 0.5f;
    // At diameter 100 the two dark discs are centred at y 55 and the face at 48, so the dark shows
    // mostly below.
    p.FillCircle({r, r + edge * 0.5f}, r - 1, Color::Hex(0x4A3B6B));
    p.FillCircle({r, r + edge * 0.5f}, r - 6, t.edge);
    p.FillCircle({r, r - edge * 0.2f}, r - 8, Vertical(0, t.light, h - edge, t.base));
    const float arm = r * 0.32f, thick = w * 0.13f;
    // The cross follows the raised centre of the face, not that of the sprite.
    const Vec2 c{r, r - edge * 0.2f};
    p.Line({c.x - arm, c.y - arm}, {c.x + arm, c.y + arm}, thick, Color::White());
    p.Line({c.x - arm, c.y + arm}, {c.x + arm, c.y - arm}, thick, Color::White());
  });
}

SpriteRef DialogSkin::Coin(float diameter) {
  const Vec2 size{diameter, diameter};
  return Cached(Key("coin", 0, size), size, [](Painter& p, float w, float) {
    const float r = w * 0.5f;
    const Vec2 c{r, r};
    p.FillCircle(c, r - 1, Color::Hex(0xB8730F));
    p.FillCircle({r, r - w * 0.03f}, r * 0.86f, Fill::Radial({r * 0.8f, r * 0.7f}, r, Color::Hex(0xFFF0A0),
                                                            Color::Hex(0xFFB81F)));
    p.StrokeCircle(c, r * 0.64f, std::max(2.0f, w * 0.05f), WithAlpha(Color::Hex(0xC7861A), 0.8f));
    // A five-pointed star stamped in the middle.
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
      // Starts straight up and steps by 36 degrees, with outer and inner points in turn. At
      // diameter 100 the first point is at {50, 8} and the second lies 18 from the centre.
      const float a = -1.5707964f + i * 0.62831855f;
      const float len = (i % 2 == 0 ? 0.42f : 0.18f) * w;
      star.push_back({r + std::cos(a) * len, r + std::sin(a) * len});
    }
    p.FillPolygon(star, Color::Hex(0xD98E12));
  });
}

SpriteRef DialogSkin::Ribbon(SkinColor color, Vec2 size) {
  return Cached(Key("ribbon", static_cast<int>(color), size), size, [color](Painter& p, float w, float h) {
    const Tones t = TonesOf(color);
    const float tail = h * 0.45f, top = h * 0.06f, bottom = h * 0.8f, drop = h * 0.22f;
    // Tails behind the band, lower than it and notched at their outer ends.
    const float mid = (drop + h) * 0.5f;
    // The 12 extra reach under the band, so no gap opens between them; the last point pulls the
    // outer edge inwards for the notch.
    const Vec2 left[] = {{0, drop}, {tail + 12, drop}, {tail + 12, h}, {0, h}, {tail * 0.38f, mid}};
    const Vec2 right[] = {{w, drop}, {w - tail - 12, drop}, {w - tail - 12, h}, {w, h}, {w - tail * 0.38f, mid}};
    p.FillPolygon(left, t.edge);
    p.FillPolygon(right, t.edge);
    // Where a tail folds under the band it is in shadow.
    const Vec2 foldL[] = {{tail, bottom}, {tail + 12, bottom}, {tail + 12, h}};
    const Vec2 foldR[] = {{w - tail, bottom}, {w - tail - 12, bottom}, {w - tail - 12, h}};
    p.FillPolygon(foldL, WithAlpha(Color::Black(), 0.45f));
    p.FillPolygon(foldR, WithAlpha(Color::Black(), 0.45f));
    const float radius = (bottom - top) * 0.2f;
    p.FillRoundedRect(tail, top, w - 2 * tail, bottom - top, radius, t.edge);
    // Inset by 6 at the top and sides but by 10 at the bottom, which leaves a thicker dark lip
    // there.
    p.FillRoundedRect(tail + 6, top + 6, w - 2 * tail - 12, bottom - top - 16, radius * 0.8f,
                      Vertical(top, t.light, bottom, t.base));
    p.FillRoundedRect(tail + 22, top + (bottom - top) * 0.12f, w - 2 * tail - 44, (bottom - top) * 0.12f, 4,
                      WithAlpha(Color::White(), 0.4f));
  });
}

SpriteRef DialogSkin::Groove(Vec2 size) {
  return Cached(Key("groove", 0, size), size, [](Painter& p, float w, float h) {
    p.FillRoundedRect(0, 0, w, h, h * 0.5f, Color::Hex(0x4A3B6B));
    // The radius is half the inner height, so the ends stay round: at height 40 it is 15 within
    // the outer 20.
    p.FillRoundedRect(5, 5, w - 10, h - 10, (h - 10) * 0.5f, Vertical(5, Color::Hex(0x2A2140), h, Color::Hex(0x3B2F57)));
  });
}

SpriteRef DialogSkin::BarFill(SkinColor color, Vec2 size) {
  return Cached(Key("fill", static_cast<int>(color), size), size, [color](Painter& p, float w, float h) {
    const Tones t = TonesOf(color);
    // The same inset of 5 as in Groove, so a fill of the groove's size lies within its rim.
    p.FillRoundedRect(5, 5, w - 10, h - 10, (h - 10) * 0.5f, Vertical(5, t.light, h - 5, t.base));
    p.FillRoundedRect(h * 0.35f, h * 0.2f, w - h * 0.7f, h * 0.22f, h * 0.11f, WithAlpha(Color::White(), 0.4f));
  });
}

SpriteRef DialogSkin::Knob(float diameter) {
  const Vec2 size{diameter, diameter};
  return Cached(Key("knob", 0, size), size, [](Painter& p, float w, float) {
    const float r = w * 0.5f;
    p.FillCircle({r, r + 3}, r - 2, WithAlpha(Color::Black(), 0.3f));
    p.FillCircle({r, r}, r - 4, Color::Hex(0x4A3B6B));
    // The insets are fixed, so the diameter has to exceed 20 for this face to have a radius; at 60
    // the three circles have radii of 28, 26 and 20.
    p.FillCircle({r, r}, r - 10, Fill::Radial({r * 0.8f, r * 0.7f}, r, Color::White(), Color::Hex(0xE3D9F0)));
  });
}

SpriteRef DialogSkin::Tab(SkinColor color, Vec2 size, bool selected) {
  // Colour and state share one number without clashes: a colour value of 3 gives 6 unselected and
  // 7 selected.
  const int variant = static_cast<int>(color) * 2 + (selected ? 1 : 0);
  return Cached(Key("tab", variant, size), size, [color, selected](Painter& p, float w, float h) {
    const Tones t = TonesOf(color);
    const float radius = std::min(w, h) * 0.3f;
    // Rounded on top only: the bottom corners run off the texture.
    p.FillRoundedRect(0, 0, w, h + radius, radius, Color::Hex(0x4A3B6B));
    const Color top = selected ? t.light : WithAlpha(t.base, 1), bottom = selected ? t.base : t.edge;
    // This too runs off the bottom, so the dark rim shows at the top and sides and the tab is open
    // below.
    p.FillRoundedRect(6, 6, w - 12, h + radius, radius - 6, Vertical(6, top, h, bottom));
  });
}

}  // namespace Tavrin::Panekit
