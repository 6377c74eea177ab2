/*
 * Hands pointer events to the tab controller, passing itself as the tab concerned; until
 * SetController has been called, the events are dropped.
 */
#include "screens/TabButton.h"

#include "screens/TabController.h"

namespace Tavrin {

void TabButton::OnPointerDown(Engine::PointerEventData&) {
  if (TabController* c = m_controller.Get()) c->OnTabSelected(this);
}

void TabButton::OnPointerEnter(Engine::PointerEventData&) {
  if (TabController* c = m_controller.Get()) c->OnTabEnter(this);
}

void TabButton::OnPointerExit(Engine::PointerEventData&) {
  if (TabController* c = m_controller.Get()) c->OnTabExit(this);
}

}  // namespace Tavrin
