#pragma once
// The damageable base of an enemy: hit points, movement and the damage events.
// Authored fields are set by the prefab before the object wakes.
//
// TakeDamage ignores hits once the hit points are not above 0. Otherwise it
// fires OnTakeDamge with the hit points left, and only after its listeners ran
// does a hit that brought them to 0 or below clamp them to 0 and call Dead().
#include "combat/guns/IDamageable.h"
#include "engine/core/Component.h"
#include "engine/core/Handler.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class Animator;
class Rigidbody2D;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class Stat;

class Actor : public Engine::Component, public IDamageable {
 public:
  // The authored record, owned by the catalogue, which outlives every scene.
  Stat* m_stat = nullptr;
  Engine::Ref<Engine::Animator> m_anim;
  // Added to the spawn position by the game controller.
  Engine::Vec3 spawnOffset;
  int m_normalLayer = 0;
  int m_deadLayer = 0;

  Engine::Event<const Stat&> OnLoadStat;
  Engine::Event<float> OnTakeDamge;
  Engine::Event<> OnDead;

  // Finds the rigid body and remembers the animation speed.
  void Awake() override;

  // The layer back to m_normalLayer, then LoadStats().
  virtual void Init(bool isBoss);
  virtual void LoadStats() {}
  virtual void Move() {}
  void TakeDamage(float damage) override;
  virtual void Dead() {}

  bool CanMove() const { return m_canMove; }
  void SetCanMove(bool canMove) { m_canMove = canMove; }
  float DamageTaked() const { return m_damageTaked; }
  float curHp() const { return m_curHp; }
  float curMoveSpeed() const { return m_curMoveSpeed; }

 protected:
  Engine::Ref<Engine::Rigidbody2D> m_rb;
  float m_curHp = 0;
  float m_curMoveSpeed = 0;
  float m_damageTaked = 0;
  bool m_canMove = false;
  bool m_isBoss = false;
  float m_startingAnimSpeed = 1;
};

}  // namespace Tavrin::Plumeward
