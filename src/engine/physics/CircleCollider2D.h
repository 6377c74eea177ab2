#pragma once
// A circle collider: a radius around the offset, scaled by the larger of the
// object's world scales.
#include "engine/physics/Collider2D.h"

namespace Tavrin::Engine {

class CircleCollider2D final : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f);

  float radius() const { return m_radius; }
  // A negative radius is refused with an error and taken as 0.
  void SetRadius(float radius);

 private:
  void BuildShape(Vec2 scale, ColliderShape& shape) const override;
  const char* KindName() const override { return "CircleCollider2D"; }

  float m_radius = 0.5f;
};

}  // namespace Tavrin::Engine
