#pragma once
// The record of one ray-cast hit. It holds the collider by handle, so a hit kept
// across frames reads as no hit once the collider is destroyed.
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"

namespace Tavrin::Engine {

struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vec2 point;            // where the ray met the collider; the origin when it starts inside
  Vec2 normal;           // the surface normal there; minus the direction (zero for a zero
                         // direction) when the ray starts inside
  float distance = 0;    // from the origin to point
  float fraction = 0;    // distance over the ray's length

  // A miss holds no handle: answered without a look-up.
  explicit operator bool() const { return collider.Id() != ObjectId{} && collider; }
};

}  // namespace Tavrin::Engine
