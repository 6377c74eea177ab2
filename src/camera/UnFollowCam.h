#pragma once
// Stays where it was created in the world, even under a moving parent (an
// object parented to the camera): each frame, after every update has moved
// things, it puts itself back at its starting world position.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Tavrin::Plumeward {

class UnFollowCam : public Engine::Component {
 public:
  void Awake() override;
  // Late, so a camera moved in this frame's updates (a shake) is already where it goes.
  void LateUpdate() override;

 private:
  Engine::Vec3 m_startingPos{};
};

}  // namespace Tavrin::Plumeward
