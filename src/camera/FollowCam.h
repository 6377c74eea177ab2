#pragma once
// Remembers, at creation, the main camera, its own position and the camera's
// visible size, for whatever places itself by them; it does nothing per frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class Camera;
}

namespace Tavrin::Plumeward {

class FollowCam : public Engine::Component {
 public:
  void Awake() override;

  Engine::Camera* cam() const { return m_cam.Get(); }
  Engine::Vec3 startingPos() const { return m_startingPos; }
  Engine::Vec2 camSize() const { return m_camSize; }

 private:
  Engine::Ref<Engine::Camera> m_cam;
  Engine::Vec3 m_startingPos{};
  Engine::Vec2 m_camSize{};
};

}  // namespace Tavrin::Plumeward
