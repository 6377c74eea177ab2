#include "engine/physics/ColliderTree.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/PhysicsAccess.h"

namespace Tavrin::Engine {
namespace {

// Keeps a ray cast finite when a caller asks for an endless ray.
constexpr float kLongestRay = 1e6f;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

const ColliderState& StateOf(const Collider2D& c) { return PhysicsAccess::State(c); }

bool OnLayers(const Collider2D& c, LayerMask mask) { return mask.Contains(c.gameObject().layer()); }

bool CreatedBefore(const Collider2D* a, const Collider2D* b) { return StateOf(*a).serial < StateOf(*b).serial; }

}  // namespace

class ColliderTree::RayCallback {
 public:
  RayCallback(const b2BroadPhase& broadPhase, b2Vec2 origin, b2Vec2 insideNormal, LayerMask mask,
              std::vector<RawHit>* all, RawHit& best)
      : m_broadPhase(broadPhase), m_origin(origin), m_insideNormal(insideNormal), m_mask(mask), m_all(all),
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
    auto* c = static_cast<Collider2D*>(m_broadPhase.GetUserData(proxyId));
    if (!OnLayers(*c, m_mask)) return false;
    const ColliderState& s = StateOf(*c);
    const b2Shape& shape = s.shape.Get();
    hit.collider = c;
    if (shape.TestPoint(s.xf, m_origin)) return true;
    if (!input) return false;
    b2RayCastOutput out;
    if (!shape.RayCast(&out, *input, s.xf, 0)) return false;
    hit.fraction = out.fraction;
    hit.normal = out.normal;
    return true;
  }

  void Keep(const RawHit& hit) {
    if (!m_best.collider || hit.fraction < m_best.fraction ||
        (hit.fraction == m_best.fraction && CreatedBefore(hit.collider, m_best.collider)))
      m_best = hit;
  }

  const b2BroadPhase& m_broadPhase;
  b2Vec2 m_origin;
  b2Vec2 m_insideNormal;
  LayerMask m_mask;
  std::vector<RawHit>* m_all;
  RawHit& m_best;
};

class ColliderTree::CircleCallback {
 public:
  // Collects every overlap into `all`, or, without it, keeps the first created.
  CircleCallback(const b2BroadPhase& broadPhase, b2Vec2 center, float radius, LayerMask mask,
                 std::vector<Collider2D*>* all)
      : m_broadPhase(broadPhase), m_mask(mask), m_all(all) {
    m_circle.m_radius = radius > 0 ? radius : 0;  // also catches NaN
    m_xf.Set(center, 0);
  }

  bool QueryCallback(int32 proxyId) {
    auto* c = static_cast<Collider2D*>(m_broadPhase.GetUserData(proxyId));
    if (!OnLayers(*c, m_mask)) return true;
    const ColliderState& s = StateOf(*c);
    if (!b2TestOverlap(&m_circle, 0, &s.shape.Get(), 0, m_xf, s.xf)) return true;
    if (m_all)
      m_all->push_back(c);
    else if (!first || CreatedBefore(c, first))
      first = c;
    return true;
  }

  void Run() {
    b2Vec2 r(m_circle.m_radius, m_circle.m_radius);
    m_broadPhase.Query(this, b2AABB{m_xf.p - r, m_xf.p + r});
  }

  Collider2D* first = nullptr;

 private:
  const b2BroadPhase& m_broadPhase;
  LayerMask m_mask;
  std::vector<Collider2D*>* m_all;
  b2CircleShape m_circle;
  b2Transform m_xf;
};

void ColliderTree::CastRay(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::vector<RawHit>* all,
                           RawHit& best) const {
  Vec2 dir = direction.Normalized();
  if (!(distance > 0)) distance = 0;  // also catches NaN
  distance = std::min(distance, kLongestRay);
  b2Vec2 p1 = ToB2(origin);
  RayCallback callback(m_broadPhase, p1, ToB2(-dir), mask, all, best);
  if (dir == Vec2{} || distance == 0) {
    b2AABB point{p1, p1};
    m_broadPhase.Query(&callback, point);
    return;
  }
  b2RayCastInput input{p1, ToB2(origin + dir * distance), 1};
  m_broadPhase.RayCast(&callback, input);
}

namespace {

RaycastHit2D MakeHit(Collider2D* c, float fraction, b2Vec2 normal, Vec2 origin, Vec2 direction, float distance) {
  RaycastHit2D hit;
  hit.collider = c;
  hit.fraction = fraction;
  hit.distance = fraction * std::clamp(distance, 0.0f, kLongestRay);
  hit.point = origin + direction.Normalized() * hit.distance;
  hit.normal = {normal.x, normal.y};
  return hit;
}

}  // namespace

RaycastHit2D ColliderTree::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
  RawHit best{nullptr, 1, {}};
  CastRay(origin, direction, distance, mask, nullptr, best);
  if (!best.collider) return {};
  return MakeHit(best.collider, best.fraction, best.normal, origin, direction, distance);
}

void ColliderTree::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                              std::vector<RaycastHit2D>& hits) const {
  hits.clear();
  m_rawHits.clear();
  RawHit unused{nullptr, 1, {}};
  CastRay(origin, direction, distance, mask, &m_rawHits, unused);
  std::sort(m_rawHits.begin(), m_rawHits.end(), [](const RawHit& a, const RawHit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : CreatedBefore(a.collider, b.collider);
  });
  for (const RawHit& h : m_rawHits)
    hits.push_back(MakeHit(h.collider, h.fraction, h.normal, origin, direction, distance));
}

void ColliderTree::OverlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& found) const {
  found.clear();
  CircleCallback callback(m_broadPhase, ToB2(center), radius, mask, &found);
  callback.Run();
  std::sort(found.begin(), found.end(), CreatedBefore);
}

Collider2D* ColliderTree::OverlapCircle(Vec2 center, float radius, LayerMask mask) const {
  CircleCallback callback(m_broadPhase, ToB2(center), radius, mask, nullptr);
  callback.Run();
  return callback.first;
}

}  // namespace Tavrin::Engine
