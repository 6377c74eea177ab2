#pragma once
// Follows a target upwards only, each physics step: x goes to offset.x, y to
// the target's y + offset.y, each eased by smoothFactor x the step (at most
// the whole way), never below 0; z stays at -10. A target below the follower,
// or none (or one gone), leaves it where it is.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Tavrin::Plumeward {

class CameraFollow : public Engine::Component {
 public:
  static constexpr float kDepth = -10;

  Engine::Ref<Engine::SceneObject> target;
  Engine::Vec3 offset{};
  float smoothFactor = 0;

  void FixedUpdate() override;
};

}  // namespace Tavrin::Plumeward
