/*
 * Ties an object's height to the main camera's while x builds on its own last value.
 */
#include "camera/FollowCamOffset.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Tavrin::Plumeward {

void FollowCamOffset::Awake() { m_cam = Engine::Camera::main(); }

void FollowCamOffset::Update() {
  const Engine::Camera* cam = m_cam.Get();
  if (!cam) return;
  const Engine::Vec3 here = transform().position();
  // Added per frame, not per second: 0.01 makes 0.6 units over 60 frames.
  transform().SetPosition({here.x + offset.x, cam->transform().position().y + offset.y, offset.z});
}

}  // namespace Tavrin::Plumeward
