/*
 * Paints antialiased shapes into an Image. Each shape method hands Shade a bounding box and a
 * signed distance function; Shade samples it at pixel centres, Coverage turns the distance into an
 * edge weight, Fill::At picks the colour and Blend composites it over what is there. Clear and
 * Outline visit pixels directly instead. Outline works from the alpha already painted, so it has
 * to come after the shapes it should surround.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Tavrin::Engine {
namespace {

Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// One pixel of soft edge: full inside, half on the boundary, none a pixel out.
float Coverage(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

// Negative inside, positive outside. Measures to the box shrunk by `radius`, then takes the radius
// off again, which rounds the corners. With half (10, 5) and radius 2, a point 12 right of the
// centre has qx = 4 and qy = -3, giving 4 - 2 = 2.
float RoundedBoxDistance(Vec2 p, Vec2 center, Vec2 half, float radius) {
  float qx = std::fabs(p.x - center.x) - (half.x - radius);
  float qy = std::fabs(p.y - center.y) - (half.y - radius);
  float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  float len2 = ab.SqrLength();
  // Clamping the projection makes points beyond an end measure to that end; a segment of no length
  // acts as a point.
  float t = len2 > 0 ? std::clamp(Vec2::Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (ap - ab * t).Length();
}

}  // namespace

Fill Fill::Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
  Fill f(fromColor);
  f.m_kind = Kind::Linear;
  f.m_to = toColor;
  f.m_p0 = from;
  f.m_p1 = to;
  return f;
}

Fill Fill::Radial(Vec2 center, float radius, Color inner, Color outer) {
  Fill f(inner);
  f.m_kind = Kind::Radial;
  f.m_to = outer;
  f.m_p0 = center;
  f.m_radius = radius;
  return f;
}

Color Fill::At(Vec2 p) const {
  switch (m_kind) {
    case Kind::Solid:
      return m_from;
    case Kind::Linear: {
      Vec2 d = m_p1 - m_p0;
      float len2 = d.SqrLength();
      // Position along the axis: 0 at m_p0, 1 at m_p1. When both coincide the first colour fills
      // everything.
      float t = len2 > 0 ? Vec2::Dot(p - m_p0, d) / len2 : 0.0f;
      return Lerp(m_from, m_to, std::clamp(t, 0.0f, 1.0f));
    }
    case Kind::Radial: {
      // Without a positive radius every point gets the outer colour.
      float t = m_radius > 0 ? Vec2::Distance(p, m_p0) / m_radius : 1.0f;
      return Lerp(m_from, m_to, std::clamp(t, 0.0f, 1.0f));
    }
  }
  return m_from;
}

void Painter::Blend(Rgba8& pixel, Color c, float coverage) {
  float sa = std::clamp(c.a, 0.0f, 1.0f) * coverage;
  // Also keeps the division below valid, since outA is never less than sa.
  if (sa <= 0) return;
  Color d = pixel.ToColor();
  float outA = sa + d.a * (1 - sa);
  // Straight alpha needs the weighted sum divided by outA. Over a fully transparent pixel this
  // leaves the source colour unchanged, with no dark fringe from the empty pixel's black.
  auto mix = [&](float s, float dst) { return (s * sa + dst * d.a * (1 - sa)) / outA; };
  pixel = Rgba8::From({mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA});
}

// `distance` must return pixels, negative inside the shape, and be meaningful a little outside the
// box too.
template <class Distance>
void Painter::Shade(float x0, float y0, float x1, float y1, const Fill& fill, Distance distance) {
  // The soft edge reaches half a pixel past the shape, hence the margin; clamping to the image
  // keeps the unchecked At() in range.
  int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  int ix1 = std::min(m_image.width(), static_cast<int>(std::ceil(x1)) + 1);
  int iy1 = std::min(m_image.height(), static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y < iy1; ++y)
    for (int x = ix0; x < ix1; ++x) {
      // Sampling at centres keeps whole-pixel edges crisp: for a left edge at x = 2, centre 1.5 is
      // at distance 0.5 (coverage 0) and centre 2.5 at -0.5 (coverage 1).
      Vec2 p{x + 0.5f, y + 0.5f};
      float cov = Coverage(distance(p));
      if (cov > 0) Blend(m_image.At(x, y), fill.At(p), cov);
    }
}

void Painter::Clear(Color color) {
  // Overwrites instead of blending, so a transparent colour erases.
  Rgba8 px = Rgba8::From(color);
  for (int y = 0; y < m_image.height(); ++y)
    for (int x = 0; x < m_image.width(); ++x) m_image.At(x, y) = px;
}

void Painter::FillRect(float x, float y, float width, float height, const Fill& fill) {
  FillRoundedRect(x, y, width, height, 0, fill);
}

void Painter::FillRoundedRect(float x, float y, float width, float height, float radius, const Fill& fill) {
  if (width <= 0 || height <= 0) return;
  Vec2 half{width / 2, height / 2}, center{x + half.x, y + half.y};
  // Caps the radius at half the shorter side: a 40 by 10 box asked for radius 50 gets 5 and
  // becomes a capsule.
  float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  Shade(x, y, x + width, y + height, fill, [&](Vec2 p) { return RoundedBoxDistance(p, center, half, r); });
}

void Painter::StrokeRoundedRect(float x, float y, float width, float height, float radius, float thickness,
                                const Fill& fill) {
  if (width <= 0 || height <= 0 || thickness <= 0) return;
  Vec2 half{width / 2, height / 2}, center{x + half.x, y + half.y};
  float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  Shade(x, y, x + width, y + height, fill, [&](Vec2 p) {
    float d = RoundedBoxDistance(p, center, half, r);
    // Keeps the band just inside the outline. With thickness 3, depth 1 gives max(-1, -2) = -1,
    // painted; depth 5 gives max(-5, 2) = 2, left bare.
    return std::max(d, -d - thickness);
  });
}

void Painter::FillCircle(Vec2 c, float radius, const Fill& fill) {
  if (radius <= 0) return;
  Shade(c.x - radius, c.y - radius, c.x + radius, c.y + radius, fill,
        [&](Vec2 p) { return Vec2::Distance(p, c) - radius; });
}

void Painter::StrokeCircle(Vec2 c, float radius, float thickness, const Fill& fill) {
  if (radius <= 0 || thickness <= 0) return;
  // This stroke straddles the radius, unlike the rounded rectangle's: radius 10 and thickness 4
  // cover 8 to 12.
  float reach = radius + thickness / 2;
  Shade(c.x - reach, c.y - reach, c.x + reach, c.y + reach, fill,
        [&](Vec2 p) { return std::fabs(Vec2::Distance(p, c) - radius) - thickness / 2; });
}

void Painter::FillEllipse(Vec2 c, Vec2 r, const Fill& fill) {
  if (r.x <= 0 || r.y <= 0) return;
  Shade(c.x - r.x, c.y - r.y, c.x + r.x, c.y + r.y, fill, [&](Vec2 p) {
    // First-order distance estimate: exact on the axes, close enough for a one-pixel edge.
    Vec2 d = p - c;
    Vec2 k0{d.x / r.x, d.y / r.y}, k1{d.x / (r.x * r.x), d.y / (r.y * r.y)};
    float l1 = k1.Length();
    // At the centre the formula would be 0 / 0; the nearest edge is the shorter semi-axis away.
    if (l1 <= 0) return -std::min(r.x, r.y);
    float l0 = k0.Length();
    return l0 * (l0 - 1) / l1;
  });
}

void Painter::Line(Vec2 a, Vec2 b, float thickness, const Fill& fill) {
  if (thickness <= 0) return;
  float h = thickness / 2;
  // Distance to a segment gives round caps, so the box grows by h on all sides.
  Shade(std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h, fill,
        [&](Vec2 p) { return SegmentDistance(p, a, b) - h; });
}

void Painter::FillPolygon(std::span<const Vec2> pts, const Fill& fill) {
  if (pts.size() < 3) return;
  float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
  for (Vec2 p : pts) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  Shade(x0, y0, x1, y1, fill, [&](Vec2 p) {
    bool inside = false;
    float nearest = INFINITY;
    // Starting j at the last point closes the polygon.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      Vec2 a = pts[j], b = pts[i];
      // Even-odd test: each edge crossed to the right of p flips `inside`, so areas wound over
      // twice become holes. The uneven comparison counts a shared vertex once and skips horizontal
      // edges, which would divide by zero.
      if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
      nearest = std::min(nearest, SegmentDistance(p, a, b));
    }
    return inside ? -nearest : nearest;
  });
}

void Painter::Outline(float thickness, Color color) {
  if (thickness <= 0 || m_image.empty()) return;
  const int w = m_image.width(), h = m_image.height();
  // Cover ends where |dx| - 0.5 reaches thickness + 0.5, so no tap lies beyond this. For thickness
  // 2 the reach is 3, where cover is already 0.5 - 0.5 = 0.
  const int reach = static_cast<int>(std::ceil(thickness + 1));
  // How much of the rim a neighbour at (dx, dy) can give, by the distance to
  // the near edge of its pixel; the largest first, so a pixel stops looking
  // once no neighbour left could raise what it has.
  struct Tap {
    int dx, dy;
    float cover;
  };
  std::vector<Tap> taps;
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      float ex = std::max(std::abs(dx) - 0.5f, 0.0f), ey = std::max(std::abs(dy) - 0.5f, 0.0f);
      float cover = Coverage(std::sqrt(ex * ex + ey * ey) - thickness);
      if (cover > 0) taps.push_back({dx, dy, cover});
    }
  std::stable_sort(taps.begin(), taps.end(), [](const Tap& a, const Tap& b) { return a.cover > b.cover; });
  // Pixels with no art within reach get no rim: found by a box maximum of the
  // alpha, one pass along the rows and one down the columns.
  const auto index = [w](int x, int y) { return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x); };
  std::vector<uint8_t> rowMax(static_cast<size_t>(w) * static_cast<size_t>(h), 0), near(rowMax.size(), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t most = 0;
      // Two passes read far less than a full square: with reach 3, at most 14 values a pixel
      // instead of 49. The square encloses all taps, so skipping its zeros loses no rim.
      for (int nx = std::max(0, x - reach); nx <= std::min(w - 1, x + reach); ++nx) most = std::max(most, m_image.At(nx, y).a);
      rowMax[index(x, y)] = most;
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t most = 0;
      for (int ny = std::max(0, y - reach); ny <= std::min(h - 1, y + reach); ++ny) most = std::max(most, rowMax[index(x, ny)]);
      near[index(x, y)] = most;
    }
  // Kept apart until complete: writing rim into the image now would let later pixels take it for
  // art and spread it.
  std::vector<float> rim(static_cast<size_t>(w) * static_cast<size_t>(h), 0.0f);
  const Tap* tap0 = taps.data();
  const size_t tapCount = taps.size();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (near[index(x, y)] == 0) continue;
      float best = 0;
      for (size_t i = 0; i < tapCount; ++i) {
        const Tap& tap = tap0[i];
        // Alpha is at most 1, so a tap can never give more than its cover.
        if (tap.cover <= best) break;
        int nx = x + tap.dx, ny = y + tap.dy;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        float a = m_image.At(nx, ny).a / 255.0f * tap.cover;
        if (a > best) best = a;
      }
      rim[index(x, y)] = best;
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgba8& px = m_image.At(x, y);
      float oa = rim[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] * color.a;
      if (oa <= 0) continue;
      // The rim goes behind the art: art over rim.
      Rgba8 art = px;
      px = Rgba8::From({color.r, color.g, color.b, oa});
      Color a = art.ToColor();
      // Opaque art comes back unchanged; soft edge pixels let the rim colour show through.
      Blend(px, a, 1.0f);
    }
}

}  // namespace Tavrin::Engine
