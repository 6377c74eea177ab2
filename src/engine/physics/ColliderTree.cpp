#include "engine/physics/ColliderTree.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderState.h"

namespace Tavrin::Engine {
namespace {

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

}  // namespace

int ColliderTree::Add(Collider2D& collider, const ColliderState& state) {
  int id = m_broadPhase.CreateProxy(state.aabb, &collider);
  if (static_cast<size_t>(id) >= m_records.size()) m_records.resize(static_cast<size_t>(id) + 1);
  m_records[static_cast<size_t>(id)].collider = &collider;
  m_records[static_cast<size_t>(id)].serial = state.serial;
  Refresh(id, state);
  return id;
}

void ColliderTree::Move(int proxyId, const ColliderState& state, const b2Vec2& displacement) {
  // Box2D's own rule, without the two calls into it for the common case: a box
  // still inside its fat box, which is not too large for it, stays in place.
  const b2AABB& fat = m_broadPhase.GetFatAABB(proxyId);
  const b2Vec2 huge(4 * b2_aabbExtension, 4 * b2_aabbExtension);
  if (!fat.Contains(state.aabb) || !b2AABB{state.aabb.lowerBound - huge, state.aabb.upperBound + huge}.Contains(fat))
    m_broadPhase.MoveProxy(proxyId, state.aabb, displacement);
  m_records[static_cast<size_t>(proxyId)].xf = state.xf;
}

void ColliderTree::Refresh(int proxyId, const ColliderState& state) {
  Record& r = m_records[static_cast<size_t>(proxyId)];
  r.layerBit = LayerMask::Of(state.layer).value();
  r.shape = &state.shape.Get();
  r.xf = state.xf;
}

class ColliderTree::RayCallback {
 public:
  RayCallback(const std::vector<Record>& records, b2Vec2 origin, b2Vec2 insideNormal, LayerMask mask,
              std::vector<RawHit>* all, RawHit& best)
      : m_records(records), m_origin(origin), m_insideNormal(insideNormal), m_mask(mask.value()), m_all(all),
        m_best(best) {}

  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    RawHit hit{nullptr, 0, m_insideNormal};
    if (!Test(proxyId, &input, hit)) return input.maxFraction;
    if (m_all) {
      m_all->push_back(hit);
      return input.maxFraction;
    }
    Keep(hit);
    // Clip the ray at the best hit, but never to 0: that would end the cast
    // before a collider created earlier could win a tie at the origin.
    return m_best.fraction > 0 ? m_best.fraction : FLT_MIN;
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
    const Record& r = m_records[static_cast<size_t>(proxyId)];
    if ((r.layerBit & m_mask) == 0) return false;
    hit.record = &r;
    if (!r.shape->TestPoint(r.xf, m_origin)) {
      b2RayCastOutput out;
      if (!input || !r.shape->RayCast(&out, *input, r.xf, 0)) return false;
      hit.fraction = out.fraction;
      hit.normal = out.normal;
    }
    return !r.collider->isLeaving();
  }

  void Keep(const RawHit& hit) {
    if (!m_best.record || hit.fraction < m_best.fraction ||
        (hit.fraction == m_best.fraction && hit.record->serial < m_best.record->serial))
      m_best = hit;
  }

  const std::vector<Record>& m_records;
  b2Vec2 m_origin;
  b2Vec2 m_insideNormal;
  uint32_t m_mask;
  std::vector<RawHit>* m_all;
  RawHit& m_best;
};

class ColliderTree::CircleCallback {
 public:
  // Collects every overlap into `all`, or, without it, keeps the first created.
  CircleCallback(const b2BroadPhase& broadPhase, const std::vector<Record>& records, b2Vec2 center, float radius,
                 LayerMask mask, std::vector<const Record*>* all)
      : m_broadPhase(broadPhase), m_records(records), m_mask(mask.value()), m_all(all) {
    m_circle.m_radius = radius > 0 ? radius : 0;  // also catches NaN
    m_xf.Set(center, 0);
  }

  bool QueryCallback(int32 proxyId) {
    const Record& r = m_records[static_cast<size_t>(proxyId)];
    if ((r.layerBit & m_mask) == 0) return true;
    if (!b2TestOverlap(&m_circle, 0, r.shape, 0, m_xf, r.xf) || r.collider->isLeaving()) return true;
    if (m_all)
      m_all->push_back(&r);
    else if (!first || r.serial < first->serial)
      first = &r;
    return true;
  }

  void Run() {
    b2Vec2 r(m_circle.m_radius, m_circle.m_radius);
    m_broadPhase.Query(this, b2AABB{m_xf.p - r, m_xf.p + r});
  }

  const Record* first = nullptr;

 private:
  const b2BroadPhase& m_broadPhase;
  const std::vector<Record>& m_records;
  uint32_t m_mask;
  std::vector<const Record*>* m_all;
  b2CircleShape m_circle;
  b2Transform m_xf;
};

inline void ColliderTree::Cast(const Ray& ray, LayerMask mask, std::vector<RawHit>* all, RawHit& best) const {
  b2Vec2 p1 = ToB2(ray.origin);
  RayCallback callback(m_records, p1, ToB2(-ray.direction), mask, all, best);
  if (ray.point) {
    b2AABB point{p1, p1};
    m_broadPhase.Query(&callback, point);
    return;
  }
  b2RayCastInput input{p1, ToB2(ray.origin + ray.direction * ray.distance), 1};
  m_broadPhase.RayCast(&callback, input);
}

RaycastHit2D ColliderTree::MakeHit(const Ray& ray, const RawHit& raw) {
  RaycastHit2D hit;
  hit.collider = raw.record->collider;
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
  m_rawHits.clear();
  Ray ray(origin, direction, distance);
  RawHit unused{nullptr, 1, {}};
  Cast(ray, mask, &m_rawHits, unused);
  std::sort(m_rawHits.begin(), m_rawHits.end(), [](const RawHit& a, const RawHit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.record->serial < b.record->serial;
  });
  for (const RawHit& h : m_rawHits) hits.push_back(MakeHit(ray, h));
}

void ColliderTree::OverlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& found) const {
  found.clear();
  m_overlaps.clear();
  CircleCallback callback(m_broadPhase, m_records, ToB2(center), radius, mask, &m_overlaps);
  callback.Run();
  std::sort(m_overlaps.begin(), m_overlaps.end(), [](const Record* a, const Record* b) { return a->serial < b->serial; });
  for (const Record* r : m_overlaps) found.push_back(r->collider);
}

Collider2D* ColliderTree::OverlapCircle(Vec2 center, float radius, LayerMask mask) const {
  CircleCallback callback(m_broadPhase, m_records, ToB2(center), radius, mask, nullptr);
  callback.Run();
  return callback.first ? callback.first->collider : nullptr;
}

}  // namespace Tavrin::Engine
