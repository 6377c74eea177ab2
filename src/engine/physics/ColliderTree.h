#pragma once
// The tree of every collider in the physics world, solid or trigger (Box2D's
// broad phase over our own proxies), and the queries over it. Internal to
// src/engine/physics.
#include <box2d/b2_broad_phase.h>

#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace Tavrin::Engine {

class Collider2D;

class ColliderTree {
 public:
  int Add(Collider2D& collider, const b2AABB& aabb) { return m_broadPhase.CreateProxy(aabb, &collider); }
  void Move(int proxyId, const b2AABB& aabb, const b2Vec2& displacement) {
    m_broadPhase.MoveProxy(proxyId, aabb, displacement);
  }
  void Remove(int proxyId) { m_broadPhase.DestroyProxy(proxyId); }
  // Makes the next UpdatePairs report the proxy's pairs again.
  void Touch(int proxyId) { m_broadPhase.TouchProxy(proxyId); }
  bool FatBoxesOverlap(int proxyA, int proxyB) const { return m_broadPhase.TestOverlap(proxyA, proxyB); }
  // Calls callback->AddPair(Collider2D*, Collider2D*) as void pointers for each
  // pair whose boxes began to overlap since the last call.
  template <class T>
  void UpdatePairs(T* callback) { m_broadPhase.UpdatePairs(callback); }

  // Colliders met by the segment origin + direction * [0, distance], on layers in
  // mask. One that contains the origin is met at distance 0. A zero direction or
  // distance tests the origin point alone. Ties go to the collider created first.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const;
  // All of them, nearest first; `hits` is cleared first.
  void RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                  std::vector<RaycastHit2D>& hits) const;
  // Colliders overlapping the circle, in creation order; `found` is cleared first.
  void OverlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& found) const;
  Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask) const;

 private:
  struct RawHit {
    Collider2D* collider;
    float fraction;
    b2Vec2 normal;
  };
  class RayCallback;
  class CircleCallback;

  void CastRay(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::vector<RawHit>* all,
               RawHit& best) const;

  b2BroadPhase m_broadPhase;
  mutable std::vector<RawHit> m_rawHits;  // reused across calls
};

}  // namespace Tavrin::Engine
