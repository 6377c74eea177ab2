#pragma once
// A body moved by physics: each physics step its velocity (and, for a dynamic
// body, the forces added since the last step) moves it, and its position is
// written back to the transform. There is no gravity.
//   Dynamic: takes forces, and is pushed by solid contacts.
//   Kinematic: moves by its velocity alone (forces are ignored), pushes dynamic
//   bodies and is not pushed.
// Rotation stays the transform's: contacts never spin a body. The colliders on
// the same object move with it. Moving the transform moves the body at the next
// physics step, keeping its velocity. The body is in the physics world while the
// component is live; it keeps its velocity while out of it. To draw it without
// the jumps of 50 Hz steps in 60 Hz frames, interpolate its transform
// (Transform::SetInterpolate).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

class b2Body;

namespace Tavrin::Engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic };

class Rigidbody2D final : public Component {
 public:
  explicit Rigidbody2D(RigidbodyType2D type = RigidbodyType2D::Dynamic);
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return m_type; }
  void SetBodyType(RigidbodyType2D type);
  // World units per second.
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  // Mass of a dynamic body (1 unless set; colliders' sizes do not change it).
  // A mass that is not positive is refused with an error.
  float mass() const { return m_mass; }
  void SetMass(float mass);
  // Adds a force (mass times acceleration) to the next physics step of a
  // dynamic body in the world; ignored otherwise.
  void AddForce(Vec2 force);
  // Where physics has the body: the transform's position as of the last step.
  Vec2 position() const;
  bool isInWorld() const { return m_body != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  // Queues the body for the next sync when its transform changes.
  struct Watch final : TransformWatch {
    explicit Watch(Rigidbody2D& b) : body(b) {}
    void OnTransformChanged(uint8_t changes) override;
    Rigidbody2D& body;
  };

  RigidbodyType2D m_type;
  Vec2 m_velocity;  // kept while out of the world
  float m_mass = 1;
  b2Body* m_body = nullptr;
  int m_index = -1;                   // in the service's body list
  // The transform's placement and the body's position when they last agreed.
  Vec2 m_syncedPosition;
  float m_syncedRotation = 0;
  Vec2 m_bodyPosition;
  std::vector<Collider2D*> m_colliders;  // in the world, moving with this body
  Watch m_watch{*this};                  // on its transform while in the world
  bool m_syncQueued = false;             // its transform changed since the last sync
};

}  // namespace Tavrin::Engine
