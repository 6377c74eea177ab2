#pragma once
// A box collider: an axis-aligned box in the object's space (turning with the
// object), of the given full size around the offset, scaled by the object's
// world scale.
#include "engine/physics/Collider2D.h"

namespace Tavrin::Engine {

class BoxCollider2D final : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = {1, 1});

  Vec2 size() const { return m_size; }
  // A negative width or height is refused with an error and taken as 0.
  void SetSize(Vec2 size);

 private:
  void BuildShape(Vec2 scale, ColliderShape& shape) const override;
  const char* KindName() const override { return "BoxCollider2D"; }

  Vec2 m_size{1, 1};
};

}  // namespace Tavrin::Engine
