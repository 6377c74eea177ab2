#pragma once
// Paints procedural art into an Image: shapes with anti-aliased edges, solid or
// gradient fills, outlines, all blended over what is there (straight alpha,
// source over). Coordinates are pixels from the image's top left corner, y down;
// pixel (x, y) covers [x, x+1) x [y, y+1).
#include <span>

#include "engine/math/Vector.h"
#include "engine/render/Image.h"

namespace Tavrin::Engine {

// What a shape is filled with: one colour, or a gradient evaluated per pixel.
class Fill {
 public:
  Fill(Color color) : m_from(color), m_to(color) {}  // NOLINT: a colour is the common fill
  // Colour changes from `fromColor` at `from` to `toColor` at `to`, constant beyond.
  static Fill Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor);
  // `inner` at the centre to `outer` at `radius` and beyond.
  static Fill Radial(Vec2 center, float radius, Color inner, Color outer);

  Color At(Vec2 point) const;

 private:
  enum class Kind { Solid, Linear, Radial };
  Kind m_kind = Kind::Solid;
  Color m_from, m_to;
  Vec2 m_p0, m_p1;
  float m_radius = 0;
};

class Painter {
 public:
  // Paints into `target`, which must outlive the painter.
  explicit Painter(Image& target) : m_image(target) {}

  Image& image() { return m_image; }

  // Sets every pixel, without blending.
  void Clear(Color color = Color::Clear());

  void FillRect(float x, float y, float width, float height, const Fill& fill);
  // Corners rounded with `radius` (clamped to half the shorter side).
  void FillRoundedRect(float x, float y, float width, float height, float radius, const Fill& fill);
  // A border of `thickness` lying inside the rectangle.
  void StrokeRoundedRect(float x, float y, float width, float height, float radius, float thickness,
                         const Fill& fill);
  void FillCircle(Vec2 center, float radius, const Fill& fill);
  // A ring of `thickness` centred on the circle of `radius`.
  void StrokeCircle(Vec2 center, float radius, float thickness, const Fill& fill);
  void FillEllipse(Vec2 center, Vec2 radii, const Fill& fill);
  // A stroke with round ends.
  void Line(Vec2 from, Vec2 to, float thickness, const Fill& fill);
  // Any simple or self-crossing polygon (even-odd rule); fewer than 3 points draw nothing.
  void FillPolygon(std::span<const Vec2> points, const Fill& fill);
  // Rims everything painted so far with `thickness` pixels of `color`, drawn behind it.
  void Outline(float thickness, Color color);

 private:
  // Shades the pixels of a box with coverage from a signed distance (negative inside).
  template <class Distance>
  void Shade(float x0, float y0, float x1, float y1, const Fill& fill, Distance distance);
  void Blend(Rgba8& pixel, Color color, float coverage);

  Image& m_image;
};

}  // namespace Tavrin::Engine
