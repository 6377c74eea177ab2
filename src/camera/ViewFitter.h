#pragma once
// Keeps a whole design view (viewSize, world units, centred on the camera) on
// any screen: the camera on the same object shows at least viewSize.y in
// height, and more height where the screen is narrower than the view, so that
// its full width stays visible (a 9:21 phone sees the board's edges instead of
// losing them). Re-checked every frame, so a resized window refits. Without a
// camera, or on a screen without a size, it changes nothing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class Camera;
}

namespace Tavrin::Plumeward {

class ViewFitter : public Engine::Component {
 public:
  Engine::Vec2 viewSize{10.8f, 19.2f};

  void Awake() override;
  void Update() override;

 private:
  void Fit();

  Engine::Ref<Engine::Camera> m_cam;
};

}  // namespace Tavrin::Plumeward
