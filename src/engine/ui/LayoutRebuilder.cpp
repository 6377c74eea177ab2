/*
 * Runs two walks over a rect's subtree: FitSizes settles sizes from the leaves up, then Arrange
 * places and syncs from the top down. The order matters because groups align children using the
 * fitted sizes.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::Engine {
namespace {

RectTransform* RectOf(Transform* t) {
  SceneObject& o = t->gameObject();
  return o.activeSelf() ? o.GetComponent<RectTransform>() : nullptr;
}

void FitSizes(RectTransform& rect, Vec2 size) {
  // Children go first because a fitter measures them through its layout group.
  for (Transform* child : rect.transform().children())
    if (RectTransform* c = RectOf(child)) FitSizes(*c, c->SizeIn(size));
  const auto* fitter = rect.GetComponent<ContentSizeFitter>();
  if (fitter && fitter->isActiveAndEnabled()) fitter->Fit(rect, size);
}

void Arrange(RectTransform& rect, const RectPlacement& placement) {
  auto* group = rect.GetComponent<LayoutGroup>();
  // Runs before the loop, which reads the anchors and sizes the group has just set.
  if (group && group->isActiveAndEnabled()) group->ArrangeChildren(placement.size);
  for (Transform* child : rect.transform().children()) {
    if (RectTransform* c = RectOf(child)) {
      c->SyncTransformUnder(placement);
      Arrange(*c, c->PlacementUnder(placement));
    }
  }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  if (!rect.gameObject().activeInHierarchy()) return;
  FitSizes(rect, rect.size());
  rect.SyncTransform();
  // Taken after fitting, so it carries the root's new size.
  Arrange(rect, rect.Placement());
}

}  // namespace Tavrin::Engine
