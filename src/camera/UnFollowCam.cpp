/*
 * Pins an object by writing back, in LateUpdate, the world position recorded once in Awake.
 */
#include "camera/UnFollowCam.h"

#include "engine/core/Transform.h"

namespace Tavrin::Plumeward {

void UnFollowCam::Awake() { m_startingPos = transform().position(); }

void UnFollowCam::LateUpdate() { transform().SetPosition(m_startingPos); }

}  // namespace Tavrin::Plumeward
