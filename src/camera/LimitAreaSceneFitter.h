#pragma once
// When first started, places itself on the left edge of a camera centred on
// x = 0: at (offset.x - camera width / 2, offset.y, 0), the camera's size
// taken then (zero without a main camera).
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Tavrin::Plumeward {

class LimitAreaSceneFitter : public Engine::Component {
 public:
  Engine::Vec2 offset{};

  void Start() override;

  Engine::Vec2 camSize() const { return m_camSize; }

 private:
  Engine::Vec2 m_camSize{};
};

}  // namespace Tavrin::Plumeward
