/*
 * Carries out the pen's drawing steps and fits a free drawing into a square. Pen methods take
 * fractions of the side and scale them on the way to the painter, but Star and Ring hand back
 * pixels, ready for FillPolygon and not for InkedPolygon. Inked shapes are drawn twice, dark and
 * wide and then in colour, so the order of calls decides which ink stays visible where shapes
 * cross. The rim widths have a floor in pixels, so that outlines survive on small icons.
 */
#include "content/icons/IconPaint.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"

namespace Tavrin::Plumeward::Icons {

using Engine::Color;
using Engine::Fill;
using Engine::Vec2;

namespace {

constexpr float kPi = 3.14159265f;

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace

// Calls `paint` twice, or once when nothing visible came out, so `paint` must draw the same thing
// each time and in proportion to its scale.
void PaintFitted(Engine::Painter& target, float side, float fill,
                 const std::function<void(Engine::Painter&, float, Vec2)>& paint) {
  // Measured at half size: room for the largest drawing, its origin well inside.
  constexpr int kScratch = 256;
  constexpr float kProbeScale = 0.5f;
  // The origin is at (64, 128) of the scratch. At half scale that leaves 128 units to the left,
  // 384 to the right and 256 above and below; whatever falls outside is not measured.
  const Vec2 probeOrigin{kScratch / 4.0f, kScratch / 2.0f};
  Engine::Image scratch(kScratch, kScratch);
  Engine::Painter probe(scratch);
  paint(probe, kProbeScale, probeOrigin);
  // The box starts inside out, so the first visible pixel sets all four sides, and `right` stays
  // below `left` if there is none.
  int left = kScratch, top = kScratch, right = -1, bottom = -1;
  for (int y = 0; y < kScratch; ++y)
    for (int x = 0; x < kScratch; ++x)
      if (scratch.At(x, y).a > 16) {
        // Pixels with an alpha of 16 or less are left out, so a faint fringe does not widen the
        // box.
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right < left) return;
  const Vec2 centre{(left + right + 1) / 2.0f, (top + bottom + 1) / 2.0f};
  // The bounds are inclusive, hence the + 1: columns 10 to 19 are 10 wide. A longest side of 64
  // with side 128 and fill 0.75 gives fit = 1.5, and so a final scale of 0.75.
  const float fit = side * fill / static_cast<float>(std::max(right - left + 1, bottom - top + 1));
  // The offset from origin to centre was measured in probe pixels, so it grows by `fit` alone.
  // With an offset of 40, fit 1.5 and side 128, the origin's x becomes 64 - 60 = 4, which puts the
  // drawing's centre at 64.
  paint(target, fit * kProbeScale, Vec2{side / 2, side / 2} - (centre - probeOrigin) * fit);
}

// The gradient is fixed to the icon and not to the shape, so shapes filled with the same one share
// their shading.
Fill IconPen::Down(float top, Color light, float bottom, Color base) const {
  return Fill::Linear({0, top * s}, light, {0, bottom * s}, base);
}

// Moves the bright spot up and to the left of the centre. For a radius of 0.26 at (0.5, 0.62) it
// falls near (0.41, 0.52).
Fill IconPen::Lit(Vec2 center, float radius, const Tones& tones) const {
  return Fill::Radial(At(center.x - radius * 0.35f, center.y - radius * 0.4f), radius * 1.3f * s, tones.light,
                      tones.base);
}

void IconPen::Rim(float width) const { p.Outline(std::max(2.0f, width * s), kInk); }

// Lays ink and colour in one call, so a second line crossing the first puts its ink over the first
// one's colour; callers that cross lines paint the first again.
void IconPen::InkedLine(Vec2 from, Vec2 to, float thickness, Color color) const {
  const float rim = std::max(2.0f, 0.035f * s);
  p.Line(At(from.x, from.y), At(to.x, to.y), thickness * s + 2 * rim, kInk);
  p.Line(At(from.x, from.y), At(to.x, to.y), thickness * s, color);
}

void IconPen::InkedPolygon(std::span<const Vec2> points, const Fill& fill, float rim) const {
  std::vector<Vec2> scaled;
  for (const Vec2 point : points) scaled.push_back(At(point.x, point.y));
  const float width = std::max(2.0f, rim * s);
  // The line is centred on the edge and the fill then covers its inner half, so twice `width`
  // leaves one `width` showing. The modulo joins the last point to the first.
  for (size_t i = 0; i < scaled.size(); ++i) p.Line(scaled[i], scaled[(i + 1) % scaled.size()], 2 * width, kInk);
  p.FillPolygon(scaled, fill);
}

// The corner radius is half the shorter side, which gives the band round ends.
void IconPen::Gloss(float x, float y, float w, float h) const {
  p.FillRoundedRect(x * s, y * s, w * s, h * s, std::min(w, h) * s * 0.5f,
                    Fill::Linear({0, y * s}, WithAlpha(Color::White(), 0.55f), {0, (y + h) * s},
                                 WithAlpha(Color::White(), 0.05f)));
}

// Outer and inner points take turns, starting straight up: 5 tips give 10 points, 36 degrees
// apart. The first point is not repeated at the end.
std::vector<Vec2> IconPen::Star(Vec2 center, float outer, float inner, int points) const {
  std::vector<Vec2> star;
  for (int i = 0; i < points * 2; ++i) {
    const float a = -kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(points);
    const float r = i % 2 == 0 ? outer : inner;
    star.push_back(At(center.x + std::cos(a) * r, center.y + std::sin(a) * r));
  }
  return star;
}

std::vector<Vec2> IconPen::Ring(Vec2 center, float radius, int segments) const {
  std::vector<Vec2> ring;
  // Running up to and including `segments` repeats the first point to close the circle, so 40
  // segments give 41 points.
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    ring.push_back(At(center.x + std::cos(a) * radius, center.y + std::sin(a) * radius));
  }
  return ring;
}

void IconPen::TimesTwo(Vec2 c, float h) const {
  const float t = h * 0.2f;
  // The cross, smaller than the figure, then the figure: a hook, a diagonal, a foot.
  const float x = c.x - h * 0.5f, cy = c.y + h * 0.12f, a = h * 0.2f;
  const float rim = std::max(2.0f, 0.035f * s);
  // Both strokes are inked before either turns white, so no ink cuts through the crossing.
  for (int pass = 0; pass < 2; ++pass)
    for (const float turn : {1.0f, -1.0f})
      p.Line(At(x - a, cy - a * turn), At(x + a, cy + a * turn), t * 0.85f * s + (pass == 0 ? 2 * rim : 0),
             pass == 0 ? kInk : Color::White());
  const float fx = c.x + h * 0.28f, top = c.y - h * 0.5f, bottom = c.y + h * 0.5f, r = h * 0.26f;
  std::vector<Vec2> stroke;
  for (int i = 0; i <= 8; ++i) {
    // Sweeps from 198 to 405 degrees: from the left, over the top and round to the lower right,
    // where the diagonal starts.
    const float ang = kPi * (1.1f + 1.15f * static_cast<float>(i) / 8);
    stroke.push_back({fx + std::cos(ang) * r, top + r + std::sin(ang) * r});
  }
  stroke.push_back({fx - r, bottom - t * 0.5f});
  stroke.push_back({fx + r * 1.05f, bottom - t * 0.5f});
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i + 1 < stroke.size(); ++i) {
      const Vec2 a0 = At(stroke[i].x, stroke[i].y), a1 = At(stroke[i + 1].x, stroke[i + 1].y);
      p.Line(a0, a1, pass == 0 ? t * s + 2 * rim : t * s, pass == 0 ? kInk : Color::White());
    }
}

void IconPen::Percent(Vec2 c, float h) const {
  const float t = h * 0.16f, r = h * 0.16f;
  InkedLine({c.x + h * 0.3f, c.y - h * 0.45f}, {c.x - h * 0.3f, c.y + h * 0.45f}, t, Color::White());
  for (const Vec2 dot : {Vec2{c.x - h * 0.26f, c.y - h * 0.28f}, Vec2{c.x + h * 0.26f, c.y + h * 0.28f}}) {
    const float rim = std::max(2.0f, 0.035f * s);
    p.StrokeCircle(At(dot.x, dot.y), r * s, t * s + 2 * rim, kInk);
    p.StrokeCircle(At(dot.x, dot.y), r * s, t * s, Color::White());
  }
}

void IconPen::Plus(Vec2 c, float h) const {
  const float t = h * 0.28f, a = h * 0.42f;
  InkedLine({c.x - a, c.y}, {c.x + a, c.y}, t, Color::White());
  // This ink crosses the white of the level bar, so both bars are painted white again afterwards.
  p.Line(At(c.x, c.y - a), At(c.x, c.y + a), t * s + 2 * std::max(2.0f, 0.035f * s), kInk);
  p.Line(At(c.x - a, c.y), At(c.x + a, c.y), t * s, Color::White());
  p.Line(At(c.x, c.y - a), At(c.x, c.y + a), t * s, Color::White());
}

void IconPen::Bang(Vec2 c, float h) const {
  const float t = h * 0.24f;
  InkedLine({c.x, c.y - h * 0.42f}, {c.x, c.y + h * 0.12f}, t, Color::White());
  // Both ends coincide, so the dot takes its size from the thickness alone.
  InkedLine({c.x, c.y + h * 0.4f}, {c.x, c.y + h * 0.4f}, t * 1.05f, Color::White());
}

void IconPen::Coin(Vec2 c, float r) const {
  // The dark disc sits lower than the face, so about 0.21 of the radius shows below it and nothing
  // above, which reads as the coin's thickness. No ink is added; that is left to the caller.
  p.FillCircle(At(c.x, c.y + r * 0.08f), r * s, kGoldTones.edge);
  p.FillCircle(At(c.x, c.y - r * 0.03f), r * 0.9f * s, Lit(c, r, kGoldTones));
  p.StrokeCircle(At(c.x, c.y - r * 0.03f), r * 0.66f * s, std::max(1.5f, r * 0.1f * s),
                 WithAlpha(kGoldTones.edge, 0.8f));
  const std::vector<Vec2> star = Star({c.x, c.y - r * 0.03f}, r * 0.46f, r * 0.2f);
  p.FillPolygon(star, Color::Hex(0xE0961A));
}

}  // namespace Tavrin::Plumeward::Icons
