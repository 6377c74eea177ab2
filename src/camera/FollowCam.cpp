/*
 * Takes one snapshot in Awake; a later move or camera resize does not reach startingPos or
 * camSize.
 */
#include "camera/FollowCam.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {

void FollowCam::Awake() {
  m_cam = Engine::Camera::main();
  m_startingPos = transform().position();
  m_camSize = Helper::Get2DCamSize();
}

}  // namespace Tavrin::Plumeward
