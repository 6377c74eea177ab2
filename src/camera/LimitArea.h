#pragma once
// The play area's bounds: a trigger collider on the same object marks them, and
// whatever collider leaves it has its scene object switched off (a pooled one
// thereby goes back to its pool). A collider that merely leaves the world (its
// object switched off, the collider disabled) has not left the area and is
// left alone.
#include "engine/core/Component.h"

namespace Tavrin::Plumeward {

class LimitArea : public Engine::Component {
 public:
  void OnTriggerExit2D(Engine::Collider2D& other) override;
};

}  // namespace Tavrin::Plumeward
