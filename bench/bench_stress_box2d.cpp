// The stress workload (bench/StressWorkload.h) written straight on Box2D, with
// nothing of the engine: the floor any engine over Box2D pays for it. It keeps
// the engine's rules so that both print the same counts:
//   - each step, in order: enemies that touched the shield respawn (and, moved
//     by transform, walk); bullets move and sweep, a kill respawning its enemy;
//     shooters fire; then the world steps;
//   - a placement set by the game reaches Box2D only just before the world
//     steps, so sweeps earlier in the step see enemies where they were;
//   - a sweep that starts inside an enemy hits it at distance 0, ties going to
//     the enemy created first;
//   - the shield sees an enemy when their shapes overlap after the step.
//
// Usage: bench_stress_box2d [--bodies=dynamic|kinematic|static] [--enemies=N] [--shooters=N] [--pool=N]
//   (the defaults of bench_stress_engine)
#include <box2d/box2d.h>

#include <vector>

#include "StressWorkload.h"

namespace Tavrin::Bench::Stress {
namespace {

constexpr uint16_t kEnemyBits = 0x1;
constexpr uint16_t kShieldBits = 0x2;

struct Enemy {
  b2Body* body = nullptr;
  int hitPoints = kEnemyHitPoints;
  bool touchingShield = false;
  bool respawnQueued = false;
  bool placementQueued = false;
  b2Vec2 queuedPosition{};
};

struct Bullet {
  b2Vec2 position{};
  bool active = false;
};

// First enemy along a bullet's swept segment.
class SweepCallback {
 public:
  SweepCallback(const b2BroadPhase& broadPhase, b2Vec2 origin) : m_broadPhase(broadPhase), m_origin(origin) {}

  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    auto* proxy = static_cast<b2FixtureProxy*>(m_broadPhase.GetUserData(proxyId));
    b2Fixture* f = proxy->fixture;
    if ((f->GetFilterData().categoryBits & kEnemyBits) == 0) return input.maxFraction;
    float fraction = 0;
    if (!f->TestPoint(m_origin)) {
      b2RayCastOutput out;
      if (!f->RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
      fraction = out.fraction;
    }
    auto index = static_cast<int>(f->GetUserData().pointer);
    if (hit < 0 || fraction < best || (fraction == best && index < hit)) {
      best = fraction;
      hit = index;
    }
    // Clip at the best hit but never to 0, which would end the cast before a
    // tie at the origin is settled.
    return best > 0 ? best : FLT_MIN;
  }

  int hit = -1;
  float best = 1;

 private:
  const b2BroadPhase& m_broadPhase;
  b2Vec2 m_origin;
};

// Marks the enemies whose shapes overlap the shield's.
class ShieldQuery : public b2QueryCallback {
 public:
  ShieldQuery(std::vector<Enemy>& enemies, std::vector<char>& touching, const b2Fixture& shield)
      : m_enemies(enemies), m_touching(touching), m_shield(shield) {}

  bool ReportFixture(b2Fixture* f) override {
    if ((f->GetFilterData().categoryBits & kEnemyBits) == 0) return true;
    auto i = static_cast<size_t>(f->GetUserData().pointer);
    if (b2TestOverlap(f->GetShape(), 0, m_shield.GetShape(), 0, m_enemies[i].body->GetTransform(),
                      m_shield.GetBody()->GetTransform()))
      m_touching[i] = 1;
    return true;
  }

 private:
  std::vector<Enemy>& m_enemies;
  std::vector<char>& m_touching;
  const b2Fixture& m_shield;
};

class Box2dStress {
 public:
  explicit Box2dStress(const Options& options)
      : m_bodies(options.bodies), m_shooters(options.shooters), m_world(b2Vec2(0, 0)) {
    auto enemies = static_cast<size_t>(options.enemies);
    m_enemies.resize(enemies);
    m_touching.resize(enemies);
    for (int i = 0; i < options.enemies; ++i) CreateEnemy(i);
    CreateShield();
    m_bullets.resize(static_cast<size_t>(options.bulletPool));
    m_free.reserve(m_bullets.size());
    for (int i = options.bulletPool - 1; i >= 0; --i) m_free.push_back(i);  // bullet 0 goes first
  }

  void Step(int step) {
    for (Enemy& e : m_enemies) {
      if (e.respawnQueued) {
        e.respawnQueued = false;
        Respawn(e);
      }
      if (m_bodies == EnemyBodies::Static) {
        b2Vec2 p = e.placementQueued ? e.queuedPosition : e.body->GetPosition();
        p.x += -kEnemySpeed * kStepSeconds;
        Queue(e, p);
      }
    }
    MoveBullets();
    if (FiresOnStep(step)) Fire();
    for (Enemy& e : m_enemies)
      if (e.placementQueued) {
        e.placementQueued = false;
        e.body->SetTransform(e.queuedPosition, 0);
      }
    m_world.Step(kStepSeconds, 8, 3);
    FindShieldHits();
  }

  const Counts& counts() const { return m_counts; }

 private:
  void CreateEnemy(int i) {
    b2BodyDef def;
    def.type = m_bodies == EnemyBodies::Dynamic     ? b2_dynamicBody
               : m_bodies == EnemyBodies::Kinematic ? b2_kinematicBody
                                                    : b2_staticBody;
    def.position.Set(EnemyStartX(i), EnemyLaneY(i));
    def.fixedRotation = true;
    if (m_bodies != EnemyBodies::Static) def.linearVelocity.Set(-kEnemySpeed, 0);
    b2Body* body = m_world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = kEnemyRadius;
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.isSensor = true;
    fd.filter.categoryBits = kEnemyBits;
    fd.filter.maskBits = 0;  // the shield is found by a query: no Box2D contacts at all
    fd.userData.pointer = static_cast<uintptr_t>(i);
    body->CreateFixture(&fd);
    m_enemies[static_cast<size_t>(i)].body = body;
  }

  void CreateShield() {
    b2BodyDef def;
    def.position.Set(kShieldX, 0);
    b2Body* body = m_world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(kShieldHalfWidth, kShieldHalfHeight);
    box.m_radius = 0;  // the exact outline, as the engine tests it
    b2FixtureDef fd;
    fd.shape = &box;
    fd.isSensor = true;
    fd.filter.categoryBits = kShieldBits;
    fd.filter.maskBits = 0;
    m_shield = body->CreateFixture(&fd);
    m_shieldBox.lowerBound.Set(kShieldX - kShieldHalfWidth, -kShieldHalfHeight);
    m_shieldBox.upperBound.Set(kShieldX + kShieldHalfWidth, kShieldHalfHeight);
  }

  void Queue(Enemy& e, b2Vec2 p) {
    e.queuedPosition = p;
    e.placementQueued = true;
  }

  void Respawn(Enemy& e) {
    ++m_respawns;
    Queue(e, b2Vec2(RespawnX(m_respawns), e.body->GetPosition().y));
  }

  void MoveBullets() {
    const b2BroadPhase& broadPhase = m_world.GetContactManager().m_broadPhase;
    for (size_t i = 0; i < m_bullets.size(); ++i) {
      Bullet& b = m_bullets[i];
      if (!b.active) continue;
      b2Vec2 from = b.position;
      b.position.x += kBulletStep;
      ++m_counts.rayCasts;
      SweepCallback sweep(broadPhase, from);
      b2RayCastInput input{from, b.position, 1};
      broadPhase.RayCast(&sweep, input);
      if (sweep.hit >= 0) {
        ++m_counts.hits;
        Enemy& e = m_enemies[static_cast<size_t>(sweep.hit)];
        if (--e.hitPoints <= 0) {
          ++m_counts.kills;
          e.hitPoints = kEnemyHitPoints;
          Respawn(e);
        }
        Return(static_cast<int>(i));
      } else if (b.position.x > kBulletEndX) {
        Return(static_cast<int>(i));
      }
    }
  }

  void Fire() {
    for (int s = 0; s < m_shooters && !m_free.empty(); ++s) {
      int i = m_free.back();
      m_free.pop_back();
      m_bullets[static_cast<size_t>(i)] = {b2Vec2(0, ShooterLaneY(s)), true};
    }
  }

  void Return(int i) {
    m_bullets[static_cast<size_t>(i)].active = false;
    m_free.push_back(i);
  }

  void FindShieldHits() {
    std::fill(m_touching.begin(), m_touching.end(), 0);
    ShieldQuery query(m_enemies, m_touching, *m_shield);
    m_world.QueryAABB(&query, m_shieldBox);
    for (size_t i = 0; i < m_enemies.size(); ++i) {
      Enemy& e = m_enemies[i];
      bool now = m_touching[i] != 0;
      if (now && !e.touchingShield) {
        ++m_counts.shieldHits;
        e.respawnQueued = true;
      }
      e.touchingShield = now;
    }
  }

  EnemyBodies m_bodies;
  int m_shooters;
  b2World m_world;
  std::vector<Enemy> m_enemies;
  std::vector<char> m_touching;
  b2Fixture* m_shield = nullptr;
  b2AABB m_shieldBox{};
  std::vector<Bullet> m_bullets;
  std::vector<int> m_free;
  int m_respawns = 0;
  Counts m_counts;
};

}  // namespace
}  // namespace Tavrin::Bench::Stress

int main(int argc, char** argv) {
  using namespace Tavrin::Bench::Stress;
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  Box2dStress stress(options);
  StepMeter meter;
  meter.Run([&](int step) { stress.Step(step); });
  PrintReport("bench_stress_box2d", options, stress.counts(), meter);
  return 0;
}
