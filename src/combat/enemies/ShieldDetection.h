#pragma once
// The shield sensor: each physics step a ray from the object's position plus
// the offset towards -x, m_detectDistance long, against m_targetLayer.
#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"

namespace Tavrin::Plumeward {

class ShieldDetection : public Engine::Component {
 public:
  Engine::LayerMask m_targetLayer;
  float m_detectDistance = 0;
  Engine::Vec3 m_offset;

  bool IsDetected() const { return m_isDetected; }

  void FixedUpdate() override;
  // A copy back from its pool has seen nothing yet.
  void OnDisable() override { m_isDetected = false; }

 private:
  bool m_isDetected = false;
};

}  // namespace Tavrin::Plumeward
