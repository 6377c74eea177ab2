/*
 * Turns a radius and offset into the Box2D circle that the physics service collides and queries
 * with; setting a different radius has the shape rebuilt.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/ColliderState.h"

namespace Tavrin::Engine {

CircleCollider2D::CircleCollider2D(float radius) { SetRadius(radius); }

void CircleCollider2D::SetRadius(float radius) {
  // Written as a negation so that NaN, which fails the comparison, also becomes 0.
  if (!(radius >= 0)) {
    Log::Error("CircleCollider2D: radius ", radius, " is not a length; using 0");
    radius = 0;
  }
  if (m_radius == radius) return;
  m_radius = radius;
  ShapeChanged();
}

void CircleCollider2D::BuildShape(Vec2 scale, ColliderShape& shape) const {
  b2CircleShape circle;
  // Radius 0.5 at scale (2, 3) becomes 1.5.
  circle.m_radius = m_radius * std::max(scale.x, scale.y);
  circle.m_p.Set(offset().x * scale.x, offset().y * scale.y);
  shape.geometry = circle;
}

}  // namespace Tavrin::Engine
