/*
 * Polls four buttons each frame and moves the scroll view by a fixed step for each one held. The
 * buttons only report their state; all movement happens in Update. Opposite buttons held together
 * cancel out away from the ends.
 */
#include "screens/ScrollViewWithButton.h"

#include "engine/ui/ScrollRect.h"
#include "screens/ScrollButton.h"

namespace Tavrin::Plumeward {
namespace {

// An unset button counts as not held.
bool Held(const Engine::Ref<ScrollButton>& button) { return button && button->IsPointerDown(); }

}  // namespace

void ScrollViewWithButton::SetButtons(ScrollButton* left, ScrollButton* right, ScrollButton* up, ScrollButton* down) {
  m_leftBtn = left;
  m_rightBtn = right;
  m_upBtn = up;
  m_downBtn = down;
}

void ScrollViewWithButton::Awake() { m_scrollRect = GetComponent<Engine::ScrollRect>(); }

void ScrollViewWithButton::Update() {
  Engine::ScrollRect* view = m_scrollRect.Get();
  if (!view) return;
  // The end is tested before the step, not after: from 0.005 a step of 0.01 asks for -0.005, and
  // the next frame's test then stops further steps.
  if (Held(m_leftBtn) && view->horizontalNormalizedPosition() >= 0)
    view->SetHorizontalNormalizedPosition(view->horizontalNormalizedPosition() - m_scrollSpeed);
  if (Held(m_rightBtn) && view->horizontalNormalizedPosition() <= 1)
    view->SetHorizontalNormalizedPosition(view->horizontalNormalizedPosition() + m_scrollSpeed);
  if (Held(m_upBtn) && view->verticalNormalizedPosition() <= 1)
    view->SetVerticalNormalizedPosition(view->verticalNormalizedPosition() + m_scrollSpeed);
  if (Held(m_downBtn) && view->verticalNormalizedPosition() >= 0)
    view->SetVerticalNormalizedPosition(view->verticalNormalizedPosition() - m_scrollSpeed);
}

}  // namespace Tavrin::Plumeward
