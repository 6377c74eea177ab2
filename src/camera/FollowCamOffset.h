#pragma once
// Each frame: x := its own x + offset.x, y := the main camera's y + offset.y,
// z := offset.z. The x offset is added every frame, so a non-zero one moves
// the object steadily sideways (a drifting cloud). The camera is taken at
// creation; once it is gone the object stays where it is.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class Camera;
}

namespace Tavrin::Plumeward {

class FollowCamOffset : public Engine::Component {
 public:
  Engine::Vec3 offset{};

  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Camera> m_cam;
};

}  // namespace Tavrin::Plumeward
