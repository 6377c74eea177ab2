/*
 * Keeps a box's size valid and builds its Box2D polygon from size, offset and scale.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/log/Log.h"
#include "engine/physics/ColliderState.h"

namespace Tavrin::Engine {

BoxCollider2D::BoxCollider2D(Vec2 size) { SetSize(size); }

void BoxCollider2D::SetSize(Vec2 size) {
  // Negated so that NaN, which fails every comparison, is caught too: (NaN, 2) becomes (0, 2).
  if (!(size.x >= 0 && size.y >= 0)) {
    Log::Error("BoxCollider2D: size (", size.x, ", ", size.y, ") is not a size; using 0 for what is not");
    if (!(size.x >= 0)) size.x = 0;
    if (!(size.y >= 0)) size.y = 0;
  }
  if (m_size == size) return;
  m_size = size;
  ShapeChanged();
}

void BoxCollider2D::BuildShape(Vec2 scale, ColliderShape& shape) const {
  b2PolygonShape box;
  // SetAsBox takes half extents: width 2 at scale 3 passes 3.
  box.SetAsBox(m_size.x * 0.5f * scale.x, m_size.y * 0.5f * scale.y,
               b2Vec2(offset().x * scale.x, offset().y * scale.y), 0);
  box.m_radius = 0;
  shape.geometry = box;
}

}  // namespace Tavrin::Engine
