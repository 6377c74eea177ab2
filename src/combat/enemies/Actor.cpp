/*
 * Holds the hit points that derived enemies share: Init restores the layer and calls the virtual
 * LoadStats, and TakeDamage ends in the virtual Dead.
 */
#include "combat/enemies/Actor.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"

namespace Tavrin::Plumeward {

void Actor::Awake() {
  m_rb = GetComponent<Engine::Rigidbody2D>();
  if (Engine::Animator* anim = m_anim.Get()) m_startingAnimSpeed = anim->speed;
}

void Actor::Init(bool isBoss) {
  m_isBoss = isBoss;
  gameObject().SetLayer(m_normalLayer);
  LoadStats();
}

void Actor::TakeDamage(float damage) {
  // The negated test also turns away hit points that are NaN.
  if (!(m_curHp > 0)) return;
  m_damageTaked = damage;
  m_curHp -= damage;
  OnTakeDamge.Invoke(m_curHp);
  if (m_curHp <= 0) {
    m_curHp = 0;
    Dead();
  }
}

}  // namespace Tavrin::Plumeward
