#pragma once
// The pen every icon is drawn with, in one art direction: bold shapes over a
// dark ink rim, lit from above (a light top edge, a gloss), in the palette of
// the dialogs. Coordinates are fractions of the icon's side `s`, so an icon
// reads the same at any size it is painted at.
#include <functional>
#include <span>
#include <vector>

#include "engine/render/Painter.h"

namespace Tavrin::Plumeward::Icons {

inline constexpr Engine::Color kInk = Engine::Color::Hex(0x2A1E14);

struct Tones {
  Engine::Color light, base, edge;
};

inline constexpr Tones kGoldTones{Engine::Color::Hex(0xFFF0A0), Engine::Color::Hex(0xFFC22E),
                                  Engine::Color::Hex(0xC7861A)};

// Paints `paint` so that what it draws fills `fill` of a square of `side`
// pixels, centred: it is drawn once at scale 1 to measure it, then for real.
// `paint` draws at `scale` with its own origin at `origin`.
void PaintFitted(Engine::Painter& target, float side, float fill,
                 const std::function<void(Engine::Painter&, float scale, Engine::Vec2 origin)>& paint);

class IconPen {
 public:
  IconPen(Engine::Painter& painter, float side) : p(painter), s(side) {}

  Engine::Painter& p;
  const float s;

  Engine::Vec2 At(float x, float y) const { return {x * s, y * s}; }
  // Light at `top`, base colour at `bottom` (fractions of the side).
  Engine::Fill Down(float top, Engine::Color light, float bottom, Engine::Color base) const;
  Engine::Fill Lit(Engine::Vec2 center, float radius, const Tones& tones) const;

  // The ink rim around everything painted so far.
  void Rim(float width = 0.05f) const;
  // A stroke drawn dark and wide, then in `color` over it, so it reads on any ground.
  void InkedLine(Engine::Vec2 from, Engine::Vec2 to, float thickness, Engine::Color color) const;
  void InkedPolygon(std::span<const Engine::Vec2> points, const Engine::Fill& fill, float rim = 0.035f) const;
  // A soft white band across the upper part of a shape of that box.
  void Gloss(float x, float y, float w, float h) const;

  // Points of a star of `points` tips, the first straight up.
  std::vector<Engine::Vec2> Star(Engine::Vec2 center, float outer, float inner, int points = 5) const;
  // The points of a circle of `radius`, closed, for rings cut out with the even-odd rule.
  std::vector<Engine::Vec2> Ring(Engine::Vec2 center, float radius, int segments = 40) const;

  // Small white signs for badge corners, inked: "x2", "%", "+", "!".
  void TimesTwo(Engine::Vec2 center, float height) const;
  void Percent(Engine::Vec2 center, float height) const;
  void Plus(Engine::Vec2 center, float height) const;
  void Bang(Engine::Vec2 center, float height) const;

  // A gold coin with a star stamp.
  void Coin(Engine::Vec2 center, float radius) const;
};

}  // namespace Tavrin::Plumeward::Icons
