/*
 * Moves the fireball by setting its position directly, with one speed draw, one hit check and one
 * step in each call of Move.
 */
#include "combat/skills/FireballController.h"

#include <cmath>

#include "engine/math/Vector.h"
#include "engine/time/Time.h"

namespace Tavrin::Plumeward {

void FireballController::Move() {
  const Engine::SceneObject* target = m_target.Get();
  // A deactivated target still passes this test, which lets the fireball fly on along its heading
  // below.
  if (!target) return;
  m_curSpeed = DrawSpeed();
  Engine::Vec3 position = transform().position();
  const Engine::Vec3 aim = target->transform().position();
  const Engine::Vec2 toTarget{aim.x - position.x, aim.y - position.y};
  const float distance = toTarget.Length();
  // A hit deactivates this object, and the next line relies on that to skip the step.
  DealDamage(distance);
  if (!gameObject().activeSelf()) return;  // it struck
  Engine::Vec2 way;
  if (LiveTarget()) {
    way = distance > 0.00001f ? toTarget / distance : Engine::Vec2{};
  } else {
    const float radians = transform().rotationZ() * Engine::kDegToRad;
    // A rotation of 90 degrees gives (0, 1), straight up.
    way = {std::cos(radians), std::sin(radians)};
  }
  const float step = m_curSpeed * Engine::Time::deltaTime();
  position.x += way.x * step;
  position.y += way.y * step;
  transform().SetPosition(position);
}

}  // namespace Tavrin::Plumeward
