/*
 * Listens to the gun's OnShoot, raised once per bullet: each call throws the gun off its rest
 * position and attaches a pooled effect to the shooting point. Update then pulls the gun back to
 * the rest position that Awake stored.
 */
#include "combat/guns/GunVisual.h"

#include <cmath>

#include "combat/guns/GunController.h"
#include "engine/core/SceneObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "pooling/PoolersManager.h"

namespace Tavrin::Plumeward {

void GunVisual::Awake() {
  m_gunController = GetComponent<GunController>();
  m_startPos = transform().localPosition();
}

void GunVisual::AddEventsToGun() {
  if (GunController* gun = m_gunController.Get()) gun->OnShoot.Add(this, &GunVisual::OnShoot);
}

void GunVisual::RemoveEventsFromGun() {
  if (GunController* gun = m_gunController.Get()) gun->OnShoot.Remove(this, &GunVisual::OnShoot);
}

void GunVisual::OnShoot(Engine::Transform* shootingPoint) {
  SpawnImpactEffect(shootingPoint);
  Kickback();
}

void GunVisual::Update() {
  const Engine::Vec3 at = transform().localPosition();
  const Engine::Vec3 toRest = m_startPos - at;
  const float distance = std::sqrt(toRest.x * toRest.x + toRest.y * toRest.y + toRest.z * toRest.z);
  if (distance == 0) return;
  // The return speed is constant: 0.15 * 10 is 1.5 units a second, so a kick without jitter is
  // undone in 0.1 s.
  const float step = kickBackForce * kickBackForceMultiplier * Engine::Time::deltaTime();
  transform().SetLocalPosition(distance <= step ? m_startPos : at + toRest * (step / distance));
}

void GunVisual::Kickback() {
  const float y = yKickback ? Engine::Random::Range(-0.035f, 0.025f) : 0;
  // Set from the rest position, not the current one, so rapid shots cannot push the gun further
  // and further away.
  transform().SetLocalPosition(m_startPos + Engine::Vec3{kickBackForce, y, 0});
}

void GunVisual::SpawnImpactEffect(Engine::Transform* shootingPoint) {
  Cistern::PoolersManager* pools = Cistern::PoolersManager::Ins();
  if (!pools || !shootingPoint) return;
  Engine::SceneObject* effect =
      pools->Spawn(Cistern::PoolerTarget::NONE, impactEffectPool, shootingPoint->position(), {}, nullptr);
  if (!effect) return;
  effect->transform().SetParent(shootingPoint, true);
  // Local values count from the parent, so they are set after SetParent.
  effect->transform().SetLocalPosition({});
  effect->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
}

}  // namespace Tavrin::Plumeward
