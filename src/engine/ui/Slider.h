#pragma once
// A value between minValue and maxValue, set by pressing or dragging along the
// slider's track (left is minValue). The fill rect's right edge and the handle
// rect follow the value through their anchors. The track is the handle's
// parent rect, else the fill's parent rect, else the slider's own.
#include "engine/core/Handler.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::Engine {

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  // Called with the new value whenever it changes, however it was set.
  Event<float> onValueChanged;

  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  float value() const { return m_value; }
  // Clamped to the range; notifies when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  bool IsInteractable() const;

  void OnEnable() override;
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;

 private:
  void Set(float value, bool notify);
  void SetFromPointer(Vec2 screen);
  RectTransform* Track() const;
  void ShowValue();

  float m_value = 0;
};

}  // namespace Tavrin::Engine
