#pragma once
// The colliders of the physics world, solid or trigger, in two kinds of tree
// (Box2D's, over our own proxies), and the queries over them. Internal to
// src/engine/physics.
//
// One broad phase holds every collider, to find the pairs that may touch as
// triggers whatever their layers. Queries never walk it: each layer has a
// query tree of its own, and a query walks only the trees of its mask's
// layers, so a crowd on other layers costs it nothing. A collider on a layer
// outside 0..31 is in no query tree. The answers do not depend on how many
// trees a query walks or in what order: it keeps the nearest, or the first
// created, across all of them.
//
// Each collider has a compact record beside the trees (shape, placement,
// creation order), so a query tests a candidate without a detour through the
// collider or its object; only a candidate that is met is checked for being on
// its way out (its object or collider queued for destruction), and skipped then.
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace Tavrin::Engine {

class Collider2D;
struct ColliderState;

class ColliderTree {
 public:
  // The record is read from the collider's state: its aabb, layer, shape, xf
  // and serial.
  int Add(Collider2D& collider, const ColliderState& state);
  // After the state's aabb and xf changed by displacement.
  void Move(int proxyId, const ColliderState& state, const b2Vec2& displacement);
  // After the state's layer or shape changed: a new layer moves the collider to
  // that layer's query tree.
  void Refresh(int proxyId, const ColliderState& state);
  void Remove(int proxyId);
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
  struct Record {
    const b2Shape* shape = nullptr;
    b2Transform xf;
    uint64_t serial = 0;
    Collider2D* collider = nullptr;
    int layer = -1;       // whose query tree holds it; -1 for none
    int queryProxy = -1;  // its id in that tree
  };
  struct RawHit {
    const Record* record;
    float fraction;
    b2Vec2 normal;
  };
  class RayCallback;
  class CircleCallback;

  // A ray as the queries take it: direction normalised, length clamped to
  // 0..kLongestRay (a NaN length counts as 0). A zero direction or length makes
  // it a point test.
  struct Ray {
    static constexpr float kLongestRay = 1e6f;  // keeps an endless ray finite
    Ray(Vec2 from, Vec2 towards, float length) : origin(from) {
      float l = towards.Length();
      bool hasDirection = l > 1e-5f;
      direction = hasDirection ? Vec2{towards.x / l, towards.y / l} : Vec2{};
      distance = length > 0 ? (length < kLongestRay ? length : kLongestRay) : 0;
      point = !hasDirection || distance == 0;
    }
    Vec2 origin, direction;
    float distance;
    bool point;
  };
  void Cast(const Ray& ray, LayerMask mask, std::vector<RawHit>* all, RawHit& best) const;
  static RaycastHit2D MakeHit(const Ray& ray, const RawHit& raw);
  void JoinLayer(int proxyId, int layer, const b2AABB& aabb);
  void LeaveLayer(Record& record);
  // Calls visit(tree) for the query tree of each layer in mask that holds colliders.
  template <class Visit>
  void ForEachTree(LayerMask mask, Visit visit) const;

  b2BroadPhase m_broadPhase;
  std::array<b2DynamicTree, LayerMask::kLayerCount> m_layerTrees;
  std::array<int, LayerMask::kLayerCount> m_layerSizes{};
  uint32_t m_filledLayers = 0;            // bit i: layer i's tree holds colliders
  std::vector<Record> m_records;          // by broad-phase proxy id
  mutable std::vector<RawHit> m_rawHits;  // reused across calls
  mutable std::vector<const Record*> m_overlaps;
};

}  // namespace Tavrin::Engine
