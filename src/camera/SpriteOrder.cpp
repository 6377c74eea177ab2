/*
 * Hands out increasing draw orders from a counter shared through Pref.
 */
#include "camera/SpriteOrder.h"

#include "data/Pref.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavrin::Plumeward {

void SpriteOrder::Awake() { m_sp = GetComponent<Engine::SpriteRenderer>(); }

void SpriteOrder::OnEnable() {
  Engine::SpriteRenderer* sp = m_sp.Get();
  // Returns before the counter is touched, so an object without a renderer uses up no order.
  if (!sp) return;
  const int order = Pref::SpriteOrder();
  Pref::SetSpriteOrder(order + 1);
  sp->sortingOrder = order;
}

}  // namespace Tavrin::Plumeward
