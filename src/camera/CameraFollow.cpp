/*
 * Eases the follower in the physics step and writes its position in one call at the end, so each
 * early return leaves the old position standing.
 */
#include "camera/CameraFollow.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace Tavrin::Plumeward {

void CameraFollow::FixedUpdate() {
  const Engine::SceneObject* followed = target.Get();
  if (!followed) return;
  const Engine::Vec3 aim = followed->transform().position();
  const Engine::Vec3 here = transform().position();
  if (aim.y < here.y) return;
  const float step = smoothFactor * Engine::Time::deltaTime();
  // With smoothFactor 5 and a step of 0.02, t is 0.1, so a gap of 2 units closes by 0.2.
  const float t = step > 0 ? std::min(step, 1.0f) : 0.0f;  // a factor that is not a number eases nothing
  const float x = here.x + (offset.x - here.x) * t;
  const float y = here.y + (aim.y + offset.y - here.y) * t;
  transform().SetPosition({std::max(x, 0.0f), std::max(y, 0.0f), kDepth});
}

}  // namespace Tavrin::Plumeward
