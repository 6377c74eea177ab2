/*
 * Pointer events set two flags, pressed and inside, and ShowState derives the tint from them and
 * from IsInteractable.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Tavrin::Engine {

void Button::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  ShowState();
}

bool Button::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(transform()); }

void Button::ShowState() {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic) return;
  if (!IsInteractable())
    graphic->SetStateTint(disabledColor);
  else
    graphic->SetStateTint(isPressed() ? pressedColor : normalColor);
}

void Button::OnDisable() {
  // Clearing both keeps a button disabled in mid-press from looking pressed when it is enabled
  // again.
  m_pressed = m_pointerInside = false;
  ShowState();
}

// Interactable flags may change at any time; the look follows once a frame.
void Button::LateUpdate() { ShowState(); }

void Button::OnPointerEnter(PointerEventData&) {
  m_pointerInside = true;
  ShowState();
}

void Button::OnPointerExit(PointerEventData&) {
  m_pointerInside = false;
  ShowState();
}

void Button::OnPointerDown(PointerEventData&) {
  // A press begun while not interactable stays unpressed, even if the button becomes interactable
  // before the release.
  m_pressed = IsInteractable();
  ShowState();
}

void Button::OnPointerUp(PointerEventData&) {
  m_pressed = false;
  ShowState();
}

void Button::OnPointerClick(PointerEventData&) {
  // Checked again here because the flags may have changed since the press.
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace Tavrin::Engine
