/*
 * Keeps the result of the latest ray only, so detection ends at the first physics step whose ray
 * finds nothing.
 */
#include "combat/enemies/ShieldDetection.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics2D.h"

namespace Tavrin::Plumeward {

void ShieldDetection::FixedUpdate() {
  const Engine::Vec3 at = transform().position();
  const Engine::Vec2 origin{at.x + m_offset.x, at.y + m_offset.y};
  m_isDetected = static_cast<bool>(Engine::Physics2D::Raycast(origin, {-1, 0}, m_detectDistance, m_targetLayer));
}

}  // namespace Tavrin::Plumeward
