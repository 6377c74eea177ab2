/*
 * Holds a scroll view at its start while a countdown runs. OnEnable refills the countdown, so each
 * opening is pinned anew, and Update does nothing once it is used up.
 */
#include "screens/ScrollView_Fix.h"

#include "engine/time/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"

namespace Tavrin::Plumeward {

void ScrollView_Fix::Awake() { m_scrollRect = GetComponent<Engine::ScrollRect>(); }

void ScrollView_Fix::OnEnable() { m_waitingTime = kWaitingTime; }

void ScrollView_Fix::Update() {
  // Tested before subtracting, so the frame that crosses zero still pins: with 0.1 s frames, 0.25
  // goes to 0.15, 0.05 and -0.05, three pinned frames.
  if (m_waitingTime <= 0) return;
  m_waitingTime -= Engine::Time::deltaTime();
  Engine::ScrollRect* view = m_scrollRect.Get();
  if (!view) return;
  view->StopMovement();
  if (Engine::RectTransform* content = view->content.Get()) content->SetAnchoredPosition({0, 1});
  if (auto* rect = GetComponent<Engine::RectTransform>()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace Tavrin::Plumeward
