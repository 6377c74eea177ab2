#include "camera/LimitArea.h"

#include "engine/physics/Collider2D.h"

namespace Tavrin::Plumeward {

void LimitArea::OnTriggerExit2D(Engine::Collider2D& other) {
  // An exit also comes when the other side leaves the world while inside:
  // a collider switched off for a moment must not take its object with it.
  if (!other.isActiveAndEnabled()) return;
  other.gameObject().SetActive(false);
}

}  // namespace Tavrin::Plumeward
