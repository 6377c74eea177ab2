/*
 * Keeps a value within a range and shows it by moving the anchors of the fill and handle rects.
 * Pointer presses and drags become a fraction of the track's width, then a value, and end in Set
 * like the other setters. LateUpdate passes the current value through Set again each frame.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Tavrin::Engine {

void Slider::Set(float value, bool notify) {
  // The range may run backwards, and std::clamp needs its bounds in order.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  value = std::clamp(value, lo, hi);
  bool changed = value != m_value;
  m_value = value;
  // Done even for an unchanged value, since the range may have moved under it, and before
  // notifying, so listeners see the rects already in place.
  ShowValue();
  if (changed && notify) onValueChanged.Invoke(m_value);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
  // An empty range would divide zero by zero. A reversed one works: from 10 to 0, the value 7.5
  // gives -2.5 / -10 = 0.25.
  if (maxValue == minValue) return 0;
  return std::clamp((m_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

bool Slider::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(transform()); }

RectTransform* Slider::Track() const {
  if (RectTransform* handle = handleRect.Get(); handle && handle->parentRect()) return handle->parentRect();
  if (RectTransform* fill = fillRect.Get(); fill && fill->parentRect()) return fill->parentRect();
  return GetComponent<RectTransform>();
}

void Slider::SetFromPointer(Vec2 screen) {
  RectTransform* track = Track();
  Vec2 local;
  if (!track || !track->ScreenPointToLocal(screen, local)) return;
  Rect r = track->rect();
  if (r.width <= 0) return;
  // r.x is the left edge measured from the pivot. On a track 200 wide with a centred pivot it is
  // -100, so a local x of -50 gives 0.25. Points beyond the ends are clamped.
  SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::ShowValue() {
  float n = normalizedValue();
  if (RectTransform* fill = fillRect.Get())
    fill->SetAnchors({0, fill->anchorMin().y}, {n, fill->anchorMax().y});
  // Both x anchors sit at n, so the handle keeps its own width while the fill stretches from 0 to
  // n.
  if (RectTransform* handle = handleRect.Get())
    handle->SetAnchors({n, handle->anchorMin().y}, {n, handle->anchorMax().y});
}

void Slider::OnEnable() { ShowValue(); }

// The range may have been changed directly.
void Slider::LateUpdate() { Set(m_value, true); }

void Slider::OnPointerDown(PointerEventData& event) {
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(PointerEventData& event) {
  if (IsInteractable()) SetFromPointer(event.position);
}

}  // namespace Tavrin::Engine
