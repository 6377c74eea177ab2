// The stress workload (bench/StressWorkload.h) built from the engine layer
// alone: scene objects and components, a small pool of bullet objects reused by
// activation, the physics service, a trigger shield and swept ray casts, all
// driven through Application::Tick at the fixed step. bench_stress_box2d runs
// the same workload straight on Box2D and must print the same counts.
//
// Usage: bench_stress_engine [--bodies=dynamic|kinematic|static] [--enemies=N] [--shooters=N] [--pool=N]
//   (static bodies, 200 enemies, 12 shooters and a pool of 512 by default)
//   static: enemies carry no Rigidbody2D and walk by their transform;
//   kinematic, dynamic: a Rigidbody2D of that type walks them by its velocity.
#include <memory>
#include <vector>

#include "StressWorkload.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tavrin::Bench::Stress {
namespace {

using namespace Engine;

constexpr int kEnemyLayer = 8;
constexpr int kShieldLayer = 9;

struct Tally {
  Counts counts;
  int respawns = 0;
};

class StressEnemy : public Component {
 public:
  StressEnemy(Tally& tally, bool walksByTransform) : m_tally(tally), m_walksByTransform(walksByTransform) {}

  void FixedUpdate() override {
    if (m_touchedShield) {
      m_touchedShield = false;
      Respawn();
    }
    if (m_walksByTransform) {
      Vec3 p = transform().position();
      p.x += -kEnemySpeed * kStepSeconds;
      transform().SetPosition(p);
    }
  }

  void Hit() {
    ++m_tally.counts.hits;
    if (--m_hitPoints > 0) return;
    ++m_tally.counts.kills;
    m_hitPoints = kEnemyHitPoints;
    Respawn();
  }

  void TouchShield() {
    ++m_tally.counts.shieldHits;
    m_touchedShield = true;
  }

 private:
  void Respawn() {
    Vec3 p = transform().position();
    p.x = RespawnX(++m_tally.respawns);
    transform().SetPosition(p);
  }

  Tally& m_tally;
  bool m_walksByTransform;
  int m_hitPoints = kEnemyHitPoints;
  bool m_touchedShield = false;
};

class StressShield : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override {
    if (auto* enemy = other.GetComponent<StressEnemy>()) enemy->TouchShield();
  }
};

class BulletPool;

class StressBullet : public Component {
 public:
  StressBullet(BulletPool& pool, Tally& tally, int index) : m_pool(pool), m_tally(tally), m_index(index) {}
  void FixedUpdate() override;
  int index() const { return m_index; }

 private:
  BulletPool& m_pool;
  Tally& m_tally;
  int m_index;
};

// Bullets borrowed by activation and returned by deactivation.
class BulletPool {
 public:
  BulletPool(Tally& tally, int size) {
    m_free.reserve(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) {
      SceneObject* o = SceneObject::Create("Bullet");
      o->AddComponent<StressBullet>(*this, tally, i);
      o->SetActive(false);
      m_bullets.push_back(o);
    }
    for (int i = size - 1; i >= 0; --i) m_free.push_back(i);  // bullet 0 goes first
  }

  bool Spawn(Vec2 at) {
    if (m_free.empty()) return false;
    SceneObject* o = m_bullets[static_cast<size_t>(m_free.back())];
    m_free.pop_back();
    o->transform().SetPosition(at);
    o->SetActive(true);
    return true;
  }

  void Return(StressBullet& bullet) {
    bullet.gameObject().SetActive(false);
    m_free.push_back(bullet.index());
  }

 private:
  std::vector<SceneObject*> m_bullets;
  std::vector<int> m_free;
};

void StressBullet::FixedUpdate() {
  Vec3 from = transform().position();
  Vec3 to = from;
  to.x += kBulletStep;
  transform().SetPosition(to);
  ++m_tally.counts.rayCasts;
  RaycastHit2D hit = Physics2D::Raycast(from.XY(), {1, 0}, kBulletStep, LayerMask::Of(kEnemyLayer));
  if (hit) {
    hit.collider->GetComponent<StressEnemy>()->Hit();
    m_pool.Return(*this);
  } else if (to.x > kBulletEndX) {
    m_pool.Return(*this);
  }
}

class StressGuns : public Component {
 public:
  StressGuns(BulletPool& pool, int shooters) : m_pool(pool), m_shooters(shooters) {}
  void FixedUpdate() override {
    if (FiresOnStep(m_step++))
      for (int s = 0; s < m_shooters && m_pool.Spawn({0, ShooterLaneY(s)}); ++s) {
      }
  }

 private:
  BulletPool& m_pool;
  int m_shooters;
  int m_step = 0;
};

// FixedUpdate runs in creation order, which sets the order within a step:
// enemies respawn and walk, bullets sweep, guns fire.
void BuildScene(const Options& options, Tally& tally, std::unique_ptr<BulletPool>& pool) {
  EnemyBodies bodies = options.bodies;
  LayerMask::SetLayerName(kEnemyLayer, "Enemy");
  LayerMask::SetLayerName(kShieldLayer, "Shield");
  Physics2D::IgnoreLayerCollision(kEnemyLayer, kEnemyLayer);
  for (int i = 0; i < options.enemies; ++i) {
    SceneObject* o = SceneObject::Create("Enemy");
    o->SetTag("Enemy");
    o->SetLayer(kEnemyLayer);
    o->transform().SetPosition({EnemyStartX(i), EnemyLaneY(i)});
    o->AddComponent<StressEnemy>(tally, bodies == EnemyBodies::Static);
    o->AddComponent<CircleCollider2D>(kEnemyRadius)->SetIsTrigger(true);
    if (bodies != EnemyBodies::Static) {
      auto type = bodies == EnemyBodies::Dynamic ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic;
      o->AddComponent<Rigidbody2D>(type)->SetVelocity({-kEnemySpeed, 0});
    }
  }
  pool = std::make_unique<BulletPool>(tally, options.bulletPool);
  SceneObject::Create("Guns")->AddComponent<StressGuns>(*pool, options.shooters);
  SceneObject* shield = SceneObject::Create("Shield");
  shield->SetLayer(kShieldLayer);
  shield->transform().SetPosition({kShieldX, 0});
  shield->AddComponent<BoxCollider2D>(Vec2{kShieldHalfWidth * 2, kShieldHalfHeight * 2})->SetIsTrigger(true);
  shield->AddComponent<StressShield>();
}

}  // namespace
}  // namespace Tavrin::Bench::Stress

int main(int argc, char** argv) {
  using namespace Tavrin::Bench::Stress;
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  Tavrin::Engine::Application app;
  Tavrin::Engine::Physics2D physics(app);
  Tally tally;
  std::unique_ptr<BulletPool> pool;
  BuildScene(options, tally, pool);
  StepMeter meter;
  meter.Run([&](int) { app.Tick(kStepSeconds); });
  PrintReport("bench_stress_engine", options, tally.counts, meter);
  return 0;
}
