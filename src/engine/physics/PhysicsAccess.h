#pragma once
// The physics service's way into a collider's private state. Internal to
// src/engine/physics.
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderState.h"

namespace Tavrin::Engine {

struct PhysicsAccess {
  static ColliderState& State(Collider2D& c) { return *c.m_state; }
  static const ColliderState& State(const Collider2D& c) { return *c.m_state; }
  static void BuildShape(const Collider2D& c, Vec2 scale, ColliderShape& shape) { c.BuildShape(scale, shape); }
  static const char* KindName(const Collider2D& c) { return c.KindName(); }
};

}  // namespace Tavrin::Engine
