/*
 * Steers the missile through its rigidbody. OnEnable draws a speed and clears what the last flight
 * left, Init records the heading to the target, and Move pushes, turns and tests for a hit in each
 * physics step.
 */
#include "combat/skills/HomingMissleController.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"

namespace Tavrin::Plumeward {

void HomingMissleController::Awake() { m_rb = GetComponent<Engine::Rigidbody2D>(); }

void HomingMissleController::OnEnable() {
  m_speed = DrawSpeed();
  m_isHaveTarget = false;
  // A pooled copy keeps its body's velocity while parked: each launch starts still.
  if (Engine::Rigidbody2D* rb = m_rb.Get()) rb->SetVelocity({});
}

void HomingMissleController::Init(const Engine::Ref<Engine::SceneObject>& target, float damage) {
  SkillBullet::Init(target, damage);
  if (const Engine::SceneObject* aim = target.Get()) {
    const Engine::Vec3 from = transform().position(), to = aim->transform().position();
    const Engine::Vec2 toTarget{to.x - from.x, to.y - from.y};
    const float distance = toTarget.Length();
    m_startingDirection = distance > 0.00001f ? toTarget / distance : Engine::Vec2{};
  }
}

void HomingMissleController::Move() {
  Engine::Rigidbody2D* rb = m_rb.Get();
  if (!rb) return;
  const Engine::Vec3 position = transform().position();
  float distance = -1;  // measured only towards a live target
  if (!m_target.Get()) {
    m_targetDirection = {1, 0};
  } else if (const Engine::SceneObject* target = LiveTarget()) {
    const Engine::Vec3 aim = target->transform().position();
    const Engine::Vec2 toTarget{aim.x - position.x, aim.y - position.y};
    distance = toTarget.Length();
    m_targetDirection = distance > 0.00001f ? toTarget / distance : Engine::Vec2{};
    // Only the first step with a live target replaces the heading from Init; later steps leave it
    // alone.
    if (!m_isHaveTarget) {
      m_startingDirection = m_targetDirection;
      m_isHaveTarget = true;
    }
  } else {
    m_targetDirection = m_startingDirection;
  }
  const Engine::Vec2 velocity = rb->velocity();
  // The wanted velocity less the current one: at speed 10 towards +x while moving at (4, 3), the
  // force is (6, -3), which also works against the sideways drift.
  rb->AddForce(m_targetDirection * m_speed - velocity);
  // Uses the velocity read before the push. Moving at (0, 5) gives 90 - 90 = 0 degrees; at rest
  // atan2 gives 0, so the rotation is -90.
  transform().SetRotationZ(std::atan2(velocity.y, velocity.x) / Engine::kDegToRad - 90);
  // Last, because a hit moves and deactivates the missile. The -1 must not go through, as
  // DealDamage's distance test alone would accept it.
  if (distance >= 0) DealDamage(distance);
}

}  // namespace Tavrin::Plumeward
