/*
 * Collects the children a layout group works on and converts its top-left, y-down offsets into
 * anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::Engine {

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
  auto& out = m_children;
  out.clear();
  for (Transform* child : transform().children()) {
    SceneObject& o = child->gameObject();
    if (!o.activeSelf() || o.IsDestroying()) continue;
    if (auto* rect = o.GetComponent<RectTransform>()) out.push_back(rect);
  }
  return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vec2 offset, Vec2 size) {
  Vec2 pivot = child.pivot();
  // Anchored y runs upwards, hence the minus: offset (10, 20), size (100, 40) and a centred pivot
  // give (60, -40).
  Vec2 anchored{offset.x + pivot.x * size.x, -(offset.y + (1 - pivot.y) * size.y)};
  child.SetRect({0, 1}, {0, 1}, anchored, size);
}

}  // namespace Tavrin::Engine
