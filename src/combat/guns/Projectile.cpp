/*
 * Update moves the bullet each frame, while FixedUpdate casts a ray over the path since m_lastPos
 * and then brings m_lastPos up to date. Whoever places a bullet must refresh m_lastPos, or the
 * next ray also covers the jump.
 */
#include "combat/guns/Projectile.h"

#include <cmath>

#include "combat/guns/IDamageable.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "pooling/PoolersManager.h"

namespace Tavrin::Plumeward {
namespace {

Engine::Vec2 XY(Engine::Vec3 v) { return {v.x, v.y}; }

}  // namespace

void Projectile::Init(float newDamage) {
  damage = newDamage;
  RefreshLastPos();
}

void Projectile::RefreshLastPos() { m_lastPos = XY(transform().position()); }

void Projectile::Update() {
  // cos and sin take radians: at 90 degrees, speed 10 and a frame of 0.02 s, the bullet moves 0.2
  // along +y.
  const float radians = transform().rotationZ() * 3.14159265f / 180.0f;
  const float step = speed * Engine::Time::deltaTime();
  Engine::Vec3 position = transform().position();
  position.x += std::cos(radians) * step;
  position.y += std::sin(radians) * step;
  transform().SetPosition(position);
}

void Projectile::FixedUpdate() {
  DealDamage();
  RefreshLastPos();
}

void Projectile::DealDamage() {
  const Engine::Vec2 displacement = XY(transform().position()) - m_lastPos;
  const float length = std::sqrt(displacement.x * displacement.x + displacement.y * displacement.y);
  // A bullet that has hardly moved gets a zero direction instead of a division by almost nothing.
  m_direction = length > 0.00001f ? Engine::Vec2{displacement.x / length, displacement.y / length} : Engine::Vec2{};
  m_lastHit = Engine::Physics2D::Raycast(m_lastPos, m_direction, length, targetLayer);
  if (Engine::Collider2D* hit = m_lastHit.collider.Get()) Checking(*hit);
}

void Projectile::Checking(Engine::Collider2D& collisionTarget) {
  IDamageable* target = FindDamageable(collisionTarget.gameObject());
  if (!target) return;
  // Copied before TakeDamage, since OnDisable clears m_lastHit should the bullet be disabled on
  // the way.
  const Engine::Vec2 at = m_lastHit.point;
  target->TakeDamage(damage);
  if (Cistern::PoolersManager* pools = Cistern::PoolersManager::Ins())
    pools->Spawn(Cistern::PoolerTarget::NONE, bodyHitPool, {at.x, at.y, 0}, {}, nullptr);
  if (deactiveWhenHitted) gameObject().SetActive(false);
}

void Projectile::OnDisable() {
  m_lastHit = {};
  transform().SetPosition(kParkPosition);
}

}  // namespace Tavrin::Plumeward
