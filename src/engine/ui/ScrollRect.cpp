/*
 * Turns drags, flicks and requested scroll positions into moves of the content's anchored
 * position. Measurements are made in the viewport's local space: ContentBounds and ViewBounds feed
 * CalculateOffset, which tells the drag and the per-frame update how far the content must go back.
 * OnBeginDrag records where pointer and content started, and OnDrag places the content from those
 * two. LateUpdate then either learns the drag's speed or, once the drag has ended, spends it on
 * gliding and springing back. It also compares positions between frames to notify listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace Tavrin::Engine {
namespace {

// Axis 0 is x, anything else y. This overload returns a reference so the per-axis loops can write
// through it; the const one also accepts temporaries such as b.size().
float& On(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Resistance when pulled past an edge: the further, the harder.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float sign = overStretching < 0 ? -1.0f : 1.0f;
  // The result stays below viewSize however far the pull goes. With a view of 100, a pull of 100
  // gives 1 - 1/1.55, so about 35 units, with the sign of the pull.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards `target` (the classic smooth-damp).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x), so a long frame still gives a stable step. From 100 towards 0 at rest,
  // with smoothTime 0.1 and dt 0.02, x is 0.4 and decay about 0.67: the output is about 93.8 and
  // the speed about -536.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the step reached or crossed the target from either side. Landing exactly on it with
  // no speed keeps the spring from swinging past.
  if ((target - current > 0) == (output > target)) {
    output = target;
    speed = 0;
  }
  return output;
}

}  // namespace

RectTransform* ScrollRect::View() const {
  RectTransform* v = viewport.Get();
  return v ? v : GetComponent<RectTransform>();
}

ScrollRect::Box ScrollRect::ViewBounds() const {
  RectTransform* view = View();
  if (!view) return {};
  Rect r = view->rect();
  return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Box ScrollRect::ContentBounds() const {
  RectTransform* view = View();
  RectTransform* c = content.Get();
  if (!view || !c) return {};
  Affine2D toView;
  // A view squashed flat has no inverse map, so the content reports an empty box.
  if (!view->Placement().toScreen.Inverse(toView)) return {};
  auto corners = c->Placement().ScreenCorners();
  // The box starts at a real corner rather than at zero, which would wrongly pull the origin into
  // it. Taking the extremes of four mapped corners also covers rotated content.
  Box b{toView.Apply(corners[0]), toView.Apply(corners[0])};
  for (Vec2 corner : corners) {
    Vec2 p = toView.Apply(corner);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  Vec2 viewSize = ViewBounds().size();
  Vec2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = On(viewSize, axis) - On(b.size(), axis);
    if (excess <= 0) continue;
    // Shares the spare room out by the pivot. Content 0..40 in a view of 100 has an excess of 60:
    // pivot 0 gives centre 50 and box 0..100, while pivot 1 gives centre -10 and box -60..40, so
    // the pivot's edge stays put.
    float centre = (On(b.min, axis) + On(b.max, axis)) * 0.5f - excess * (On(pivot, axis) - 0.5f);
    On(b.min, axis) = centre - On(viewSize, axis) * 0.5f;
    On(b.max, axis) = centre + On(viewSize, axis) * 0.5f;
  }
  return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Box view = ViewBounds();
  Box bounds = ContentBounds();
  Vec2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float lo = On(bounds.min, axis) + On(delta, axis), hi = On(bounds.max, axis) + On(delta, axis);
    float toLow = On(view.min, axis) - lo;  // < 0: a gap at the low edge
    float toHigh = On(view.max, axis) - hi; // > 0: a gap at the high edge
    // ContentBounds is at least view-sized, so both gaps cannot be open at once. For a view 0..100
    // and content 0..300, a delta of 20 gives -20 and a delta of -250 gives +50. The tolerance
    // lets the spring come to rest instead of chasing rounding errors.
    if (toLow < -0.001f)
      On(offset, axis) = toLow;
    else if (toHigh > 0.001f)
      On(offset, axis) = toHigh;
  }
  return offset;
}

float ScrollRect::NormalizedOn(int axis) const {
  Box view = ViewBounds();
  Box bounds = ContentBounds();
  float hidden = On(bounds.size(), axis) - On(view.size(), axis);
  // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
  if (hidden <= 0) return On(view.min, axis) > On(bounds.min, axis) ? 1.0f : 0.0f;
  return (On(view.min, axis) - On(bounds.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
  RectTransform* c = content.Get();
  if (!c) return;
  Box view = ViewBounds();
  Box bounds = ContentBounds();
  float hidden = On(bounds.size(), axis) - On(view.size(), axis);
  // The inverse of NormalizedOn: with view 0..100 and 200 units hidden, 0.25 wants the content's
  // low edge at -50. The value is not clamped, and the horizontal and vertical switches are not
  // consulted here.
  float wantedMin = On(view.min, axis) - value * hidden;
  Vec2 position = c->anchoredPosition();
  float moved = wantedMin - On(bounds.min, axis);
  if (std::fabs(moved) <= 0.01f) return;
  On(position, axis) += moved;
  c->SetAnchoredPosition(position);
  On(m_velocity, axis) = 0;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedOn(0, position.x);
  SetNormalizedOn(1, position.y);
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vec2 now = c->anchoredPosition();
  // A switched-off axis keeps its present coordinate, whatever the drag or glide computed for it.
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) c->SetAnchoredPosition(position);
}

bool ScrollRect::LocalPointer(Vec2 screen, Vec2& local) const {
  RectTransform* view = View();
  return view && view->ScreenPointToLocal(screen, local);
}

void ScrollRect::OnDisable() {
  m_dragging = false;
  m_velocity = {};
}

// Pressing on gliding content stops it before a drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { m_velocity = {}; }

// From the press point, so the content stays under the finger from the start.
void ScrollRect::OnBeginDrag(PointerEventData& event) {
  RectTransform* c = content.Get();
  if (!c || !LocalPointer(event.pressPosition, m_pointerStartLocal)) return;
  // Kept unchanged for the whole drag: OnDrag works from this start rather than adding up steps,
  // so rounding errors and edge corrections do not accumulate.
  m_contentStartPosition = c->anchoredPosition();
  m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
  RectTransform* c = content.Get();
  Vec2 local;
  if (!m_dragging || !c || !LocalPointer(event.position, local)) return;
  Vec2 position = m_contentStartPosition + (local - m_pointerStartLocal);
  // CalculateOffset measures the content where it is now, so it needs the move from there, not
  // from the drag's start.
  Vec2 offset = CalculateOffset(position - c->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    Vec2 viewSize = ViewBounds().size();
    // The position was just brought back to the edge; this lets it out again by the damped amount.
    // Pulled 100 past the edge of a 100-wide view, the content shows about 35 past it.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { m_dragging = false; }

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  Vec2 offset = CalculateOffset({});
  if (!m_dragging && dt > 0 && (offset != Vec2{} || m_velocity != Vec2{})) {
    Vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // A reference into m_velocity, so the spring takes over the flick's speed and leaves its own
      // for the next frame.
      float& speed = On(m_velocity, axis);
      if (movementType == MovementType::Elastic && On(offset, axis) != 0) {
        On(position, axis) = SmoothDamp(On(position, axis), On(position, axis) + On(offset, axis), speed,
                                        elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, half a
        // second leaves about 37% of the speed, however many frames it took.
        speed *= std::pow(decelerationRate, dt);
        // The decay alone would never reach zero; below one unit per second the glide ends.
        if (std::fabs(speed) < 1) speed = 0;
        On(position, axis) += speed * dt;
      } else {
        speed = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  Vec2 now = c->anchoredPosition();
  if (m_dragging && inertia && dt > 0 && m_hasPrevious) {
    Vec2 frameVelocity = (now - m_previousPosition) / dt;
    // Blends towards the latest frame's speed, so one jerky frame does not decide the flick. At 60
    // frames a second about a sixth is taken over; from 0.1 s per frame on, all of it.
    float t = std::min(1.0f, dt * 10);
    m_velocity = m_velocity + (frameVelocity - m_velocity) * t;
  }
  if (m_hasPrevious && now != m_previousPosition) onValueChanged.Invoke(normalizedPosition());
  // `now` was read before the listeners ran, so content moved by a listener counts as a move in
  // the next frame.
  m_previousPosition = now;
  m_hasPrevious = true;
}

}  // namespace Tavrin::Engine
