/*
 * Keeps a held flag, set on pointer down and cleared on pointer up.
 */
#include "screens/ScrollButton.h"

namespace Tavrin::Plumeward {

void ScrollButton::OnPointerDown(Engine::PointerEventData&) { m_isPointerDown = true; }

void ScrollButton::OnPointerUp(Engine::PointerEventData&) { m_isPointerDown = false; }

}  // namespace Tavrin::Plumeward
