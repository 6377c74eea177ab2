#pragma once
// The gun's kick on every shot and the muzzle effect at the shooting point.
// One shot listener while the object is live, however often it was enabled.
// Between shots the gun glides back to where it stood at creation.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class Transform;
}

namespace Tavrin::Plumeward {

class GunController;

class GunVisual : public Engine::Component {
 public:
  float kickBackForce = 0.15f;        // distance of one kick
  float kickBackForceMultiplier = 10;  // return speed factor
  bool yKickback = false;              // adds a random vertical jitter to each kick
  std::string impactEffectPool;        // the muzzle effect

  void Awake() override;
  void OnEnable() override { AddEventsToGun(); }
  void OnDisable() override { RemoveEventsFromGun(); }
  void Update() override;

  void AddEventsToGun();
  void RemoveEventsFromGun();
  void SpawnImpactEffect(Engine::Transform* shootingPoint);
  void Kickback();

  Engine::Vec3 startPosition() const { return m_startPos; }

 private:
  void OnShoot(Engine::Transform* shootingPoint);

  Engine::Ref<GunController> m_gunController;
  Engine::Vec3 m_startPos;
};

}  // namespace Tavrin::Plumeward
