#pragma once
// A pressable element: a click (down and up on it) calls every handler of
// onClick, in order, while it is interactable. Its target graphic shows a tint
// while pressed with the pointer on it, and another while not interactable.
#include "engine/core/Handler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace Tavrin::Engine {

class Button : public Component,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  Event<> onClick;

  bool interactable = true;
  // The graphic tinted; when unset, the one on the button's object at Awake.
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor = Color::Hex(0xC8C8C8);
  Color disabledColor = Color::Hex(0xC8C8C8, 0.5f);

  // Its own flag and every canvas group above it.
  bool IsInteractable() const;
  bool isPressed() const { return m_pressed && m_pointerInside; }

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;

 private:
  void ShowState();

  bool m_pressed = false;
  bool m_pointerInside = false;
};

}  // namespace Tavrin::Engine
