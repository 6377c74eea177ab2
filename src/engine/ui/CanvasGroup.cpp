/*
 * Limits a group's alpha on the way in and decides whether a control may take input by climbing
 * from its transform to the root, where one live group refusing is enough.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Tavrin::Engine {
namespace {

const CanvasGroup* LiveGroup(const Transform& t) {
  const auto* g = t.gameObject().GetComponent<CanvasGroup>();
  // A disabled or inactive group counts as absent.
  return g && g->isActiveAndEnabled() ? g : nullptr;
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { m_alpha = std::clamp(alpha, 0.0f, 1.0f); }

bool CanvasGroup::InteractableAt(const Transform& t) {
  for (const Transform* p = &t; p; p = p->parent())
    if (const CanvasGroup* g = LiveGroup(*p); g && !g->interactable) return false;
  return true;
}

}  // namespace Tavrin::Engine
