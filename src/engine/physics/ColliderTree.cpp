/*
 * Keeps the colliders of the world in one Box2D tree per layer, with a record for each in
 * m_records whose index is the proxy id callers hold. Add, Move, Refresh and Remove keep record
 * and tree in step with the collider's state, and note in m_moved the ids whose fat box or rules
 * changed. UpdatePairs drains that list into candidate trigger pairs. Ray and circle queries walk
 * the trees that their mask selects, test the exact shapes from the records, and settle ties by
 * serial.
 */
#include "engine/physics/ColliderTree.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/TriggerContacts.h"

namespace Tavrin::Engine {
namespace {

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

// Box2D's own rule, without the call into it for the common case: a box still
// inside its fat box, which is not too large for it, stays in place.
bool Outgrown(const b2AABB& fat, const b2AABB& aabb) {
  // True only means that MoveProxy is worth calling: Move goes by its return value to decide
  // whether the fat box changed.
  const b2Vec2 huge(4 * b2_aabbExtension, 4 * b2_aabbExtension);
  return !fat.Contains(aabb) || !b2AABB{aabb.lowerBound - huge, aabb.upperBound + huge}.Contains(fat);
}

// Where a ray is clipped once a hit at `fraction` is kept. A little beyond it:
// a circle met at that fraction may fail a ray of exactly that length by
// rounding, and a tie with a collider created earlier must still be seen.
// Never 0, which would end the cast before a tie at the origin.
float ClipAt(float fraction) { return fraction > 0 ? fraction * (1 + 8 * FLT_EPSILON) : FLT_MIN; }

// A tree's proxies carry the id their record is kept by.
void* AsUserData(int proxyId) { return reinterpret_cast<void*>(static_cast<intptr_t>(proxyId)); }
// Each tree numbers its own proxies, so a proxy number means nothing without its tree. The user
// data leads back to the record index, which is the same across all trees.
size_t RecordIndex(const b2DynamicTree& tree, int32 queryProxy) {
  return static_cast<size_t>(reinterpret_cast<intptr_t>(tree.GetUserData(queryProxy)));
}

}  // namespace

// Visits the set bits from the lowest up; layers & (layers - 1) clears the lowest one. With bits
// 1010, layer 1 is visited, 1000 remains, layer 3 is visited, and 0 ends the loop.
template <class Visit>
void ColliderTree::ForEachTree(LayerMask mask, Visit visit) const {
  for (uint32_t layers = mask.value() & m_filledLayers; layers != 0; layers &= layers - 1)
    visit(m_layerTrees[static_cast<size_t>(std::countr_zero(layers))]);
}

// Freed ids are reused, last freed first, so an id identifies a collider only until its Remove.
// Growing m_records may move the records, so no Record pointer or reference may be held across an
// Add.
int ColliderTree::Add(Collider2D& collider, const ColliderState& state) {
  int id;
  if (m_freeIds.empty()) {
    id = static_cast<int>(m_records.size());
    m_records.emplace_back();
  } else {
    id = m_freeIds.back();
    m_freeIds.pop_back();
  }
  m_records[static_cast<size_t>(id)].collider = &collider;
  m_records[static_cast<size_t>(id)].serial = state.serial;
  // A new or freed record has layer -1, so Refresh sees a valid layer as a change and creates the
  // tree proxy.
  Refresh(id, state);
  return id;
}

// Queries test the exact shape at the record's xf, so that is updated even when the fat box stays
// as it is or the collider is in no tree.
void ColliderTree::Move(int proxyId, const ColliderState& state, const b2Vec2& displacement) {
  Record& r = m_records[static_cast<size_t>(proxyId)];
  r.xf = state.xf;
  if (r.layer < 0) return;
  b2DynamicTree& tree = m_layerTrees[static_cast<size_t>(r.layer)];
  if (Outgrown(tree.GetFatAABB(r.queryProxy), state.aabb) && tree.MoveProxy(r.queryProxy, state.aabb, displacement))
    MarkMoved(proxyId);
}

// Takes over shape, placement, layer and trigger flag, but does not fit the tree's box to a new
// shape when layer and flag are unchanged. After a shape change the caller must follow with Move,
// as RebuildCollider does through Place.
void ColliderTree::Refresh(int proxyId, const ColliderState& state) {
  Record& r = m_records[static_cast<size_t>(proxyId)];
  // Points into the collider's state, which must therefore outlive its place in the tree.
  r.shape = &state.shape.Get();
  r.xf = state.xf;
  int layer = LayerMask::Of(state.layer).value() != 0 ? state.layer : -1;
  bool trigger = r.collider->isTrigger();
  if (layer == r.layer && trigger == r.trigger) return;
  // Must come before the new flag is stored: LeaveLayer reads the old one to know whether to lower
  // the layer's trigger count.
  LeaveLayer(r);
  r.trigger = trigger;
  JoinLayer(proxyId, layer, state.aabb);
}

// LeaveLayer clears the moved flag, so an entry still waiting in m_moved cannot lead UpdatePairs
// to the null collider.
void ColliderTree::Remove(int proxyId) {
  Record& r = m_records[static_cast<size_t>(proxyId)];
  LeaveLayer(r);
  r.collider = nullptr;
  m_freeIds.push_back(proxyId);
}

void ColliderTree::Touch(int proxyId) {
  // A record on no layer has no fat box to search with, so it must not be marked: UpdatePairs
  // indexes the trees by the layer of a marked record.
  if (m_records[static_cast<size_t>(proxyId)].layer >= 0) MarkMoved(proxyId);
}

void ColliderTree::MarkMoved(int proxyId) {
  Record& r = m_records[static_cast<size_t>(proxyId)];
  // The flag keeps a proxy that moves several times between two updates from being listed each
  // time.
  if (r.moved) return;
  r.moved = true;
  m_moved.push_back(proxyId);
}

const b2AABB& ColliderTree::FatBox(const Record& r) const {
  return m_layerTrees[static_cast<size_t>(r.layer)].GetFatAABB(r.queryProxy);
}

// The two boxes may come from different trees, as both are in world coordinates. Fat boxes enclose
// the tight ones, so false means the shapes are apart, while true only makes them candidates.
bool ColliderTree::FatBoxesOverlap(int proxyA, int proxyB) const {
  const Record& a = m_records[static_cast<size_t>(proxyA)];
  const Record& b = m_records[static_cast<size_t>(proxyB)];
  return a.layer >= 0 && b.layer >= 0 && b2TestOverlap(FatBox(a), FatBox(b));
}

void ColliderTree::JoinLayer(int proxyId, int layer, const b2AABB& aabb) {
  if (layer < 0) return;
  auto l = static_cast<size_t>(layer);
  Record& r = m_records[static_cast<size_t>(proxyId)];
  r.layer = layer;
  r.queryProxy = m_layerTrees[l].CreateProxy(aabb, AsUserData(proxyId));
  ++m_layerSizes[l];
  m_filledLayers |= 1u << layer;
  // Only triggers are counted, and the first one on a layer sets its bit. LeaveLayer clears the
  // bit when the count is back at 0, so solids skip layers without triggers.
  if (r.trigger && m_layerTriggers[l]++ == 0) m_triggerLayers |= 1u << layer;
  MarkMoved(proxyId);
}

// Its entry in m_moved, if any, is passed over.
void ColliderTree::LeaveLayer(Record& r) {
  if (r.layer < 0) return;
  auto l = static_cast<size_t>(r.layer);
  m_layerTrees[l].DestroyProxy(r.queryProxy);
  if (--m_layerSizes[l] == 0) m_filledLayers &= ~(1u << r.layer);
  if (r.trigger && --m_layerTriggers[l] == 0) m_triggerLayers &= ~(1u << r.layer);
  r.layer = r.queryProxy = -1;
  r.moved = false;
}

// Box2D's pair search over several trees: each moved collider looks for the
// colliders whose fat boxes overlap its own; of two that both moved, the one
// with the higher id reports the pair. Two solids never make a pair, so a solid
// one looks only where there are triggers.
class ColliderTree::PairCallback {
 public:
  PairCallback(const std::vector<Record>& records, TriggerContacts& contacts)
      : m_records(records), m_contacts(contacts) {}

  const b2DynamicTree* tree = nullptr;
  int query = -1;

  // Returning true keeps the search going. What it passes on is a candidate: a layer searched for
  // its triggers may hold solids too, and the boxes are fat ones.
  bool QueryCallback(int32 proxyId) {
    auto other = RecordIndex(*tree, proxyId);
    // A collider finds itself when its layer collides with itself.
    if (static_cast<int>(other) == query) return true;
    const Record& o = m_records[other];
    // If ids 3 and 7 both moved, 3 skips 7 here and 7 reports 3. If only 3 moved, 3 reports the
    // pair itself.
    if (o.moved && static_cast<int>(other) > query) return true;
    m_contacts.AddPair(m_records[static_cast<size_t>(query)].collider, o.collider);
    return true;
  }

 private:
  const std::vector<Record>& m_records;
  TriggerContacts& m_contacts;
};

void ColliderTree::UpdatePairs(TriggerContacts& contacts, const LayerRules& collides) {
  PairCallback callback(m_records, contacts);
  for (int id : m_moved) {
    const Record& r = m_records[static_cast<size_t>(id)];
    // It left its layer after it was listed. One that left and joined again is listed twice and
    // searched twice, which is one way a pair comes more than once.
    if (!r.moved) continue;
    callback.query = id;
    const b2AABB& fat = FatBox(r);
    // Only the row of the searching collider is read, so the rules must be symmetric: which of the
    // two searches depends on which one moved.
    uint32_t layers = collides[static_cast<size_t>(r.layer)] & (r.trigger ? ~0u : m_triggerLayers);
    ForEachTree(LayerMask(layers), [&](const b2DynamicTree& tree) {
      callback.tree = &tree;
      tree.Query(&callback, fat);
    });
  }
  // Cleared after all searches, not within the loop: QueryCallback needs the flags of both
  // colliders to leave a pair to the higher id.
  for (int id : m_moved) m_records[static_cast<size_t>(id)].moved = false;
  m_moved.clear();
}

class ColliderTree::RayCallback {
 public:
  RayCallback(const std::vector<Record>& records, b2Vec2 origin, b2Vec2 insideNormal, std::vector<RawHit>* all,
              RawHit& best)
      : m_records(records), m_origin(origin), m_insideNormal(insideNormal), m_all(all), m_best(best) {}

  // The tree the next calls come from.
  const b2DynamicTree* tree = nullptr;

  // The returned value is the new length limit of the ray as a fraction. Returning maxFraction
  // leaves the ray as it was, which a miss needs, and so does collecting all hits, since farther
  // ones count too.
  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    RawHit hit{nullptr, 0, m_insideNormal};
    if (!Test(proxyId, &input, hit)) return input.maxFraction;
    if (m_all) {
      m_all->push_back(hit);
      return input.maxFraction;
    }
    Keep(hit);
    return ClipAt(m_best.fraction);
  }

  // Point test, for a zero direction or length.
  bool QueryCallback(int32 proxyId) {
    RawHit hit{nullptr, 0, m_insideNormal};
    if (!Test(proxyId, nullptr, hit)) return true;
    if (m_all)
      m_all->push_back(hit);
    else
      Keep(hit);
    return true;
  }

 private:
  bool Test(int32 proxyId, const b2RayCastInput* input, RawHit& hit) const {
    const Record& r = m_records[RecordIndex(*tree, proxyId)];
    hit.record = &r;
    // Box2D's ray cast misses a shape that it starts inside, so containment is tested first. Such
    // a hit keeps the fraction 0 and the normal against the ray that the caller filled in.
    if (!r.shape->TestPoint(r.xf, m_origin)) {
      b2RayCastOutput out;
      // Without an input this is a point test, and not containing the point is already a miss.
      if (!input || !r.shape->RayCast(&out, *input, r.xf, 0)) return false;
      hit.fraction = out.fraction;
      hit.normal = out.normal;
    }
    return !r.collider->isLeaving();
  }

  void Keep(const RawHit& hit) {
    // The starting best has fraction 1 and no record; the null check lets a hit at the very end of
    // the ray count, although 1 is not less than 1. At equal fractions serial 2 replaces serial 9.
    if (!m_best.record || hit.fraction < m_best.fraction ||
        (hit.fraction == m_best.fraction && hit.record->serial < m_best.record->serial))
      m_best = hit;
  }

  const std::vector<Record>& m_records;
  b2Vec2 m_origin;
  b2Vec2 m_insideNormal;
  std::vector<RawHit>* m_all;
  RawHit& m_best;
};

class ColliderTree::CircleCallback {
 public:
  // Collects every overlap into `all`, or, without it, keeps the first created.
  CircleCallback(const std::vector<Record>& records, b2Vec2 center, float radius, std::vector<const Record*>* all)
      : m_records(records), m_all(all) {
    m_circle.m_radius = radius > 0 ? radius : 0;  // also catches NaN
    m_xf.Set(center, 0);
  }

  bool QueryCallback(int32 proxyId) {
    const Record& r = m_records[RecordIndex(*m_tree, proxyId)];
    if (!b2TestOverlap(&m_circle, 0, r.shape, 0, m_xf, r.xf) || r.collider->isLeaving()) return true;
    if (m_all)
      m_all->push_back(&r);
    else if (!first || r.serial < first->serial)
      first = &r;
    return true;
  }

  void Run(const b2DynamicTree& tree) {
    m_tree = &tree;
    // The box only narrows the candidates: centre (5, 5) with radius 2 searches (3, 3) to (7, 7),
    // and QueryCallback drops those met only by its corners.
    b2Vec2 r(m_circle.m_radius, m_circle.m_radius);
    tree.Query(this, b2AABB{m_xf.p - r, m_xf.p + r});
  }

  const Record* first = nullptr;

 private:
  const std::vector<Record>& m_records;
  const b2DynamicTree* m_tree = nullptr;
  std::vector<const Record*>* m_all;
  b2CircleShape m_circle;
  b2Transform m_xf;
};

// With `all`, every hit is appended, unsorted, and best stays untouched; without it, best carries
// the nearest hit from tree to tree.
inline void ColliderTree::Cast(const Ray& ray, LayerMask mask, std::vector<RawHit>* all, RawHit& best) const {
  b2Vec2 p1 = ToB2(ray.origin);
  RayCallback callback(m_records, p1, ToB2(-ray.direction), all, best);
  b2RayCastInput input{p1, ToB2(ray.origin + ray.direction * ray.distance), 1};
  ForEachTree(mask, [&](const b2DynamicTree& tree) {
    callback.tree = &tree;
    // Box2D asserts that a ray has a length, so a point goes through a box query of zero size
    // instead.
    if (ray.point) {
      tree.Query(&callback, b2AABB{p1, p1});
      return;
    }
    // What an earlier tree met clips the ray in the next.
    if (!all && best.record) input.maxFraction = ClipAt(best.fraction);
    tree.RayCast(&callback, input);
  });
}

RaycastHit2D ColliderTree::MakeHit(const Ray& ray, const RawHit& raw) {
  RaycastHit2D hit;
  hit.collider = raw.record->collider;
  // Fraction 0.25 of a ray of length 10 is distance 2.5; from (1, 0) towards (1, 0) that puts the
  // point at (3.5, 0).
  hit.fraction = raw.fraction;
  hit.distance = raw.fraction * ray.distance;
  hit.point = ray.origin + ray.direction * hit.distance;
  hit.normal = {raw.normal.x, raw.normal.y};
  return hit;
}

RaycastHit2D ColliderTree::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
  Ray ray(origin, direction, distance);
  RawHit best{nullptr, 1, {}};
  Cast(ray, mask, nullptr, best);
  return best.record ? MakeHit(ray, best) : RaycastHit2D{};
}

void ColliderTree::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                              std::vector<RaycastHit2D>& hits) const {
  hits.clear();
  // Scratch space shared by the calls: although const, two calls on one tree must not run at the
  // same time.
  m_rawHits.clear();
  Ray ray(origin, direction, distance);
  RawHit unused{nullptr, 1, {}};
  Cast(ray, mask, &m_rawHits, unused);
  // Sorted before conversion, because RaycastHit2D is not given the serial that breaks ties.
  std::sort(m_rawHits.begin(), m_rawHits.end(), [](const RawHit& a, const RawHit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.record->serial < b.record->serial;
  });
  for (const RawHit& h : m_rawHits) hits.push_back(MakeHit(ray, h));
}

void ColliderTree::OverlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& found) const {
  found.clear();
  m_overlaps.clear();
  CircleCallback callback(m_records, ToB2(center), radius, &m_overlaps);
  ForEachTree(mask, [&](const b2DynamicTree& tree) { callback.Run(tree); });
  std::sort(m_overlaps.begin(), m_overlaps.end(), [](const Record* a, const Record* b) { return a->serial < b->serial; });
  for (const Record* r : m_overlaps) found.push_back(r->collider);
}

Collider2D* ColliderTree::OverlapCircle(Vec2 center, float radius, LayerMask mask) const {
  // Without a list the callback keeps the lowest serial as it goes, so there is nothing to sort.
  CircleCallback callback(m_records, ToB2(center), radius, nullptr);
  ForEachTree(mask, [&](const b2DynamicTree& tree) { callback.Run(tree); });
  return callback.first ? callback.first->collider : nullptr;
}

}  // namespace Tavrin::Engine
