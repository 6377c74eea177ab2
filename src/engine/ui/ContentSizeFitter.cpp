/*
 * Turns a layout group's preferred size into a size delta for the rect, one axis at a time.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::Engine {

void ContentSizeFitter::Fit(RectTransform& rect, Vec2 size) const {
  const LayoutGroup* group = GetComponent<LayoutGroup>();
  if (!group || !group->isActiveAndEnabled()) return;
  Vec2 preferred = group->PreferredSize(size);
  // size = anchor span + sizeDelta; keep the span, change the delta.
  Vec2 delta = rect.sizeDelta();
  // A rect 100 wide with delta -20 has span 120; preferring 150 makes the delta 30.
  if (horizontalFit == FitMode::PreferredSize) delta.x += preferred.x - size.x;
  if (verticalFit == FitMode::PreferredSize) delta.y += preferred.y - size.y;
  rect.SetSizeDelta(delta);
}

}  // namespace Tavrin::Engine
