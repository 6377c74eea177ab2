#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace Tavrin::Engine {

Bounds SpriteRenderer::bounds() const {
  Vec3 pos = transform().position();
  if (!m_sprite) return {pos, {}};
  Vec2 size = m_sprite->WorldSize();
  Vec3 scale = transform().lossyScale();
  Vec3 extents{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f, 0};
  // The pivot moves the box off the object's position.
  Vec3 center{pos.x + (0.5f - m_sprite->pivot.x) * size.x * scale.x,
              pos.y + (0.5f - m_sprite->pivot.y) * size.y * scale.y, pos.z};
  return {center, extents};
}

}  // namespace Tavrin::Engine
