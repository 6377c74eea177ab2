/*
 * Ties a collider component to the physics service: enabling it enters it into the world,
 * disabling takes it out, and a changed property has its shape rebuilt while it is in.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/Physics2D.h"

namespace Tavrin::Engine {
namespace {
uint64_t g_createdColliders = 0;
}

// Counting up from 1 gives a collider created later a higher serial, which the queries use to
// break ties.
Collider2D::Collider2D() : m_state(std::make_unique<ColliderState>(*this)) { m_state->serial = ++g_createdColliders; }

Collider2D::~Collider2D() = default;

void Collider2D::SetIsTrigger(bool trigger) {
  if (m_isTrigger == trigger) return;
  m_isTrigger = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
  if (m_offset == offset) return;
  m_offset = offset;
  ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return m_state->body; }

bool Collider2D::isInWorld() const { return m_state->proxyId >= 0; }

bool Collider2D::isLeaving() const { return IsDestroying() || gameObject().IsBeingDestroyed(); }

void Collider2D::OnEnable() {
  Physics2D* physics = Physics2D::Current();
  if (!physics) {
    Log::Error("Physics2D: ", KindName(), " on '", gameObject().name(),
               "' takes no part in physics: no physics service exists");
    return;
  }
  physics->AddCollider(*this);
}

void Collider2D::OnDisable() {
  // A collider enabled while no service existed was not added, so it has no proxy to remove.
  if (Physics2D* physics = Physics2D::Current(); physics && isInWorld()) physics->RemoveCollider(*this);
}

void Collider2D::ShapeChanged() {
  // Outside the world nothing needs rebuilding: AddCollider builds the shape from the current
  // properties on entry.
  if (Physics2D* physics = Physics2D::Current(); physics && isInWorld()) physics->RebuildCollider(*this);
}

}  // namespace Tavrin::Engine
