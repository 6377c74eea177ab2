#pragma once
// Base of the 2D colliders. A collider is in the physics world while it is live
// (its object active in the hierarchy, the component enabled) and a Physics2D
// service exists: queries find it, it meets triggers, and a solid one collides
// with dynamic bodies. It moves with the Rigidbody2D on the same object when
// there is one, and with its object's transform otherwise. Its layer is its
// object's layer; the object's world scale scales it.
// See Physics2D.h for when trigger contacts begin and end.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {

class Rigidbody2D;
struct ColliderShape;
struct ColliderState;
struct PhysicsAccess;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // A trigger reports contacts and lets everything through; a solid collider
  // (the default) also blocks dynamic bodies.
  bool isTrigger() const { return m_isTrigger; }
  void SetIsTrigger(bool trigger);
  // Centre of the shape in the object's space.
  Vec2 offset() const { return m_offset; }
  void SetOffset(Vec2 offset);

  // The body this collider moves with, or null.
  Rigidbody2D* attachedRigidbody() const;
  bool isInWorld() const;
  // On its way out: the collider, its object or one above it is queued for
  // destruction. It stays in the world until the end of the frame, but from the
  // Destroy on, queries pass over it and it starts no trigger contact.
  bool isLeaving() const;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  Collider2D();
  // A subclass calls this when a property of its shape changed.
  void ShapeChanged();

 private:
  friend struct PhysicsAccess;
  // The shape in object space with `scale` (absolute, per axis) applied.
  virtual void BuildShape(Vec2 scale, ColliderShape& shape) const = 0;
  virtual const char* KindName() const = 0;

  bool m_isTrigger = false;
  Vec2 m_offset;
  std::unique_ptr<ColliderState> m_state;
};

}  // namespace Tavrin::Engine
