#pragma once
// What the physics service keeps for a collider. Internal to src/engine/physics:
// game code never sees a Box2D type.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <cstdint>
#include <variant>

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

class b2Body;
class b2Fixture;

namespace Tavrin::Engine {

class Collider2D;
class Rigidbody2D;

// Queues its collider for the next sync when the transform it follows changes.
struct ColliderWatch final : TransformWatch {
  explicit ColliderWatch(Collider2D& c) : collider(c) {}
  void OnTransformChanged(uint8_t changes) override;
  Collider2D& collider;
};

// A collider's shape in its object's space, scale applied. Boxes carry no
// Box2D skin: queries and triggers see the exact outline.
struct ColliderShape {
  std::variant<b2CircleShape, b2PolygonShape> geometry;

  const b2Shape& Get() const {
    return std::visit([](const auto& s) -> const b2Shape& { return s; }, geometry);
  }
};

struct ColliderState {
  ColliderShape shape;
  b2Transform xf;            // world placement of the object, or of its body
  b2AABB aabb{};             // tight world box of the shape at xf
  int proxyId = -1;          // in the query tree; -1 while out of the world
  int index = -1;            // in the service's collider list
  uint32_t incarnation = 0;  // counts entries into the world
  uint64_t serial = 0;       // creation order, for stable result and event order
  b2Fixture* fixture = nullptr;  // solid colliders only
  b2Body* staticBody = nullptr;  // owns the fixture of a solid collider without a body
  Rigidbody2D* body = nullptr;   // the body it moves with, while both are in the world
  int layer = 0;                 // the object's layer when last synced
  Vec3 scale{1, 1, 1};           // the object's world scale the shape was built with
  Vec2 syncedPosition;           // the transform's placement when last read
  float syncedRotation = 0;
  ColliderWatch watch;           // on its transform while in the world
  uint8_t syncChanges = 0;       // TransformChange bits since the last sync; queued while not 0
  uint64_t movedInStep = 0;      // placement or rules changed before trigger update of this step

  explicit ColliderState(Collider2D& c) : watch(c) { xf.SetIdentity(); }
};

}  // namespace Tavrin::Engine
