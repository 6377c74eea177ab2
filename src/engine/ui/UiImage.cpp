/*
 * Turns an image's sprite, tint and fill settings into at most one draw call. Paint draws the
 * whole rect when the type is Simple or the fill is full; otherwise it builds the shown part over
 * the unit square, stretches those points over the rect and passes the unit points on as texture
 * coordinates. Both point lists live in the context's scratch vectors, which the next filled image
 * overwrites.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPaintContext.h"

namespace Tavrin::Engine {
namespace {

float StartAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Bottom: return -90;
    case FillOrigin::Right: return 0;
    case FillOrigin::Top: return 90;
    case FillOrigin::Left: return 180;
  }
  return -90;
}

// Where a ray from the centre at `degrees` leaves the unit square.
Vec2 OnSquareEdge(float degrees) {
  float r = degrees * kDegToRad;
  Vec2 d{std::cos(r), std::sin(r)};
  // Scales the direction so that its larger component becomes 0.5: at 45 degrees both are about
  // 0.707, t is about 0.707, and the point is the corner (1, 1).
  float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
  return Vec2{0.5f, 0.5f} + d * t;
}

float Wrap360(float degrees) {
  // fmod keeps the sign of its input, so -135 stays -135 until 360 is added to make 225.
  float w = std::fmod(degrees, 360.0f);
  return w < 0 ? w + 360 : w;
}

}  // namespace

void UiImage::SetFillAmount(float amount) { m_fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void UiImage::HorizontalFillRange(float amount, FillOrigin origin, float& from, float& to) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (origin == FillOrigin::Right) {
    from = 1 - amount;
    to = 1;
  } else {
    from = 0;
    to = amount;
  }
}

void UiImage::RadialFillPolygon(float amount, FillOrigin origin, bool clockwise, std::vector<Vec2>& out) {
  out.clear();
  if (amount <= 0) return;
  if (amount >= 1) {
    out = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    return;
  }
  float start = StartAngle(origin);
  float sweep = amount * 360;
  float direction = clockwise ? -1.0f : 1.0f;  // y up: counterclockwise is positive
  out.push_back({0.5f, 0.5f});
  out.push_back(OnSquareEdge(start));
  // The corners passed on the way, a quarter turn apart, in sweep order.
  float firstCorner = std::fmod(Wrap360((45.0f - start) * direction), 90.0f);
  // Bottom, clockwise, amount 0.25: start is -90 and sweep 90; (45 + 90) * -1 wraps to 225 and
  // leaves 45, so the one corner added is (0, 0), between (0.5, 0) and (0, 0.5).
  for (float along = firstCorner; along < sweep; along += 90.0f)
    if (along > 0) out.push_back(OnSquareEdge(start + direction * along));
  out.push_back(OnSquareEdge(start + direction * sweep));
}

void UiImage::Paint(UiPaintContext& context, const RectPlacement& placement) const {
  Color c = color(), t = stateTint();
  Color tint{c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * context.alpha};
  if (tint.a <= 0) return;
  int texture = m_sprite ? m_sprite->texture : -1;
  PixelRect source = m_sprite ? PixelRect{m_sprite->x, m_sprite->y, m_sprite->width, m_sprite->height} : PixelRect{};
  Rect r = placement.LocalRect();
  if (type == ImageType::Simple || m_fillAmount >= 1) {
    context.DrawRect(placement, r, texture, source, tint);
    return;
  }
  std::vector<Vec2>& unit = context.scratchUv;
  std::vector<Vec2>& local = context.scratchPoints;
  if (fillMethod == FillMethod::Horizontal) {
    float from, to;
    HorizontalFillRange(m_fillAmount, fillOrigin, from, to);
    if (to <= from) return;
    unit = {{from, 0}, {to, 0}, {to, 1}, {from, 1}};
  } else {
    // A fill of 0 leaves `unit` empty, and DrawPolygon ignores fewer than three points.
    RadialFillPolygon(m_fillAmount, fillOrigin, fillClockwise, unit);
  }
  local.clear();
  for (Vec2 u : unit) local.push_back({r.x + u.x * r.width, r.y + u.y * r.height});
  context.DrawPolygon(placement, local, unit, texture, source, tint);
}

}  // namespace Tavrin::Engine
