#pragma once
// The colliders of the physics world, solid or trigger, in one tree per layer
// (Box2D's dynamic tree, over our own proxies), and the queries over them.
// Internal to src/engine/physics.
//
// A query walks only the trees of its mask's layers, so a crowd on other layers
// costs it nothing. The search for trigger pairs walks, for each collider whose
// box changed, the trees of the layers its own collides with (for a solid one,
// only those that hold triggers). A collider on a
// layer outside 0..31 is in no tree: it meets nothing. No answer depends on how
// many trees are walked or in what order: a query keeps the nearest, or the
// first created, across all of them, and pairs are kept in creation order.
//
// Each collider has a compact record beside the trees (shape, placement,
// creation order), so a query tests a candidate without a detour through the
// collider or its object; only a candidate that is met is checked for being on
// its way out (its object or collider queued for destruction), and skipped then.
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
class TriggerContacts;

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
  void Touch(int proxyId);
  bool FatBoxesOverlap(int proxyA, int proxyB) const;
  // Bit j of entry i: layers i and j collide.
  using LayerRules = std::array<uint32_t, LayerMask::kLayerCount>;
  // Calls contacts.AddPair for each pair on layers that collide whose fat boxes
  // began to overlap since the last call (a pair may come more than once).
  void UpdatePairs(TriggerContacts& contacts, const LayerRules& collides);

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
    int layer = -1;       // whose tree holds it; -1 for none
    int queryProxy = -1;  // its id in that tree
    bool trigger = false;
    bool moved = false;   // its fat box changed since the last UpdatePairs
  };
  struct RawHit {
    const Record* record;
    float fraction;
    b2Vec2 normal;
  };
  class RayCallback;
  class CircleCallback;
  class PairCallback;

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
  void MarkMoved(int proxyId);
  const b2AABB& FatBox(const Record& r) const;
  // Calls visit(tree) for the query tree of each layer in mask that holds colliders.
  template <class Visit>
  void ForEachTree(LayerMask mask, Visit visit) const;

  std::array<b2DynamicTree, LayerMask::kLayerCount> m_layerTrees;
  std::array<int, LayerMask::kLayerCount> m_layerSizes{}, m_layerTriggers{};
  uint32_t m_filledLayers = 0;            // bit i: layer i's tree holds colliders
  uint32_t m_triggerLayers = 0;           // bit i: and triggers among them
  std::vector<Record> m_records;          // by proxy id
  std::vector<int> m_freeIds;
  std::vector<int> m_moved;               // proxy ids, in the order they moved
  mutable std::vector<RawHit> m_rawHits;  // reused across calls
  mutable std::vector<const Record*> m_overlaps;
};

}  // namespace Tavrin::Engine
