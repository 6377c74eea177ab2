/*
 * Holds the body's settings in the component and mirrors them to a b2Body while one exists.
 * Setters store the value before passing it on, so it survives without a body; velocity and
 * position read Box2D first, since steps change them there. OnEnable and OnDisable hand the
 * component to the service and take it back.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"

namespace Tavrin::Engine {

Rigidbody2D::Rigidbody2D(RigidbodyType2D type) : m_type(type) {}

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (m_type == type) return;
  m_type = type;
  if (m_body) Physics2D::ApplyBodyType(*this);
}

Vec2 Rigidbody2D::velocity() const {
  if (!m_body) return m_velocity;
  b2Vec2 v = m_body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  m_velocity = velocity;
  if (m_body) m_body->SetLinearVelocity({velocity.x, velocity.y});
}

void Rigidbody2D::SetMass(float mass) {
  // Written as a negated test so that NaN, which compares false with everything, is refused along
  // with zero and negatives.
  if (!(mass > 0)) {
    Log::Error("Rigidbody2D on '", gameObject().name(), "': mass ", mass, " is not positive; keeping ", m_mass);
    return;
  }
  m_mass = mass;
  if (m_body) Physics2D::ApplyBodyType(*this);
}

void Rigidbody2D::AddForce(Vec2 force) {
  // The true wakes a sleeping body, which would otherwise drop the force.
  if (m_body) m_body->ApplyForceToCenter({force.x, force.y}, true);
}

Vec2 Rigidbody2D::position() const {
  if (!m_body) return transform().position().XY();
  b2Vec2 p = m_body->GetPosition();
  return {p.x, p.y};
}

void Rigidbody2D::OnEnable() {
  Physics2D* physics = Physics2D::Current();
  if (!physics) {
    Log::Error("Physics2D: Rigidbody2D on '", gameObject().name(),
               "' takes no part in physics: no physics service exists");
    return;
  }
  physics->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  // A component enabled while no service existed has no body to remove.
  if (Physics2D* physics = Physics2D::Current(); physics && m_body) physics->RemoveBody(*this);
}

}  // namespace Tavrin::Engine
