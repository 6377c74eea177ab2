#pragma once
// A rain skill: when fired, one volley of pooled bullets at the enemies inside
// the scan circle. The targets are drawn once, at random without repetition,
// at most numberOfBullet of them; bullet i goes to target i mod count, from a
// spawn point drawn at random, turned to face it, its damage drawn per bullet;
// a wait of 0.1 to 0.2 s of game time follows each. No enemy in the circle:
// nothing is fired, and the skill still runs its active time (and takes its
// charge). Without a RainOfBulletSO behind skillStat nothing is fired either.
//
// The scene values (mask, circle, spawn points) are set before the object is
// first active; m_curStat is taken from skillStat then. ForceStop also ends a
// volley still falling (a level that ends takes its rain with it), and so does
// a new volley, when the cooldown is shorter than a volley.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/time/Routine.h"
#include "progression/RainOfBulletSO.h"
#include "progression/SkillController.h"

namespace Tavrin::Engine {
class Collider2D;
}

namespace Tavrin::Plumeward {

class RainOfBullets : public SkillController {
 public:
  Engine::LayerMask m_checkingLayer;
  float m_checkingRadius = 1;
  Engine::Vec3 m_centerPoint;
  std::vector<Engine::Vec3> m_spawnPoints;

  const RainOfBulletSO* curStat() const { return m_curStat; }

  // The objects of the colliders inside the circle, in the query's order.
  const std::vector<Engine::Ref<Engine::SceneObject>>& ScanTargets();
  // At most numberOfBullet of the scanned, drawn without repetition; empty
  // when nothing was found or there is no rain asset.
  const std::vector<Engine::Ref<Engine::SceneObject>>& GetRandomTarget();
  // damage less a random fraction of it, up to damageMissRange; 0 without the asset.
  float GetRealDamage() const;

  void SpawnBullets();
  void ForceStop() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Volley();
  void Fire(const Engine::Ref<Engine::SceneObject>& target);

  const RainOfBulletSO* m_curStat = nullptr;
  // Kept between volleys so that a volley allocates nothing once they have grown.
  std::vector<Engine::Collider2D*> m_found;
  std::vector<Engine::Ref<Engine::SceneObject>> m_scanned;
  std::vector<Engine::Ref<Engine::SceneObject>> m_targets;
  Engine::RoutineHandle m_volley;
};

}  // namespace Tavrin::Plumeward
