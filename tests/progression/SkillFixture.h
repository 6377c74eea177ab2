/*
 * Builds a small world for each skill test and records what the skills do in it. SetUp makes the
 * bus, registers the prefabs, creates the pools that name them and fills a default table; a test
 * may then edit the table before MakeManager builds the controllers from it. MakeEnemy puts
 * targets in the world, and StepUntil runs frames until a condition holds. The probes record into
 * static members that outlive a single test, so SetUp clears them before anything can spawn.
 */
#pragma once
// The collected skills over a table the tests control: the bus, the game
// layers, the real manager and controllers (BuildSkillCollectedManager), the
// real fireball and missile prefabs in their pools, and enemy stand-ins: a
// tagged trigger box on the Enemy layer that records its hits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/guns/IDamageable.h"
#include "combat/skills/SkillBullet.h"
#include "content/GameLayers.h"
#include "content/SkillBulletPrefabs.h"
#include "content/SkillCollectedPrefab.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/ActionEventDispatcher.h"
#include "pooling/PoolersManager.h"
#include "progression/SkillCollectedManager.h"
#include "progression/SkillCollectedTableSO.h"
#include "support/EngineFixture.h"
#include "support/PoolTables.h"

namespace Tavrin::Plumeward::Testing {

class HitRecorder : public Engine::Component, public IDamageable {
 public:
  // One entry per call, in order of arrival, so a test can check both how many hits landed and the
  // damage of each.
  void TakeDamage(float damage) override { hits.push_back(damage); }
  std::vector<float> hits;
};

// Counts the hit effects spawned.
struct HitEffectProbe : Engine::Component {
  // Static because the pool makes the copies and a test holds no pointer to them. A copy that is
  // taken again from the pool is enabled again, so this counts showings and not objects.
  static inline int enables = 0;
  void OnEnable() override { ++enables; }
};

// A bullet that stays where it is put and lists the targets it was given, in order.
class ProbeBullet : public SkillBullet {
 public:
  static inline std::vector<Engine::SceneObject*> targets;
  static inline std::vector<float> damages;
  // Runs the real Init first and then records, adding to both lists on each call, so targets[i]
  // was given damages[i]. The targets are plain pointers that keep nothing alive: compare them,
  // but don't follow one whose object may be destroyed.
  void Init(const Engine::Ref<Engine::SceneObject>& target, float damage) override {
    SkillBullet::Init(target, damage);
    targets.push_back(target.Get());
    damages.push_back(damage);
  }
};

class SkillTest : public Tavrin::Testing::EngineTest {
 protected:
  static constexpr const char* kFireballPool = "fireball";
  static constexpr const char* kMissilePool = "homing_missile";
  static constexpr const char* kProbeBulletPool = "probe_bullet";

  void SetUp() override {
    EngineTest::SetUp();
    NameGameLayers();
    HitEffectProbe::enables = 0;
    ProbeBullet::targets.clear();
    ProbeBullet::damages.clear();
    // The component is added before Ins() is read on the next line, so `bus` is the dispatcher of
    // this test.
    Engine::SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    bus = ActionEventDispatcher::ActionEventDispatcher::Ins();
    RegisterSkillBulletPrefabs();
    Engine::PrefabLibrary::Register("TestHitEffect", [](Engine::SceneObject& root) { root.AddComponent<HitEffectProbe>(); });
    Engine::PrefabLibrary::Register("TestProbeBullet", [](Engine::SceneObject& root) { root.AddComponent<ProbeBullet>(); });
    // The pools name their templates by string, so the prefabs are registered above first. Both
    // hit pools use TestHitEffect, which means HitEffectProbe::enables adds fireball and missile
    // hits together.
    Cistern::PoolersManager::Create(Tavrin::Testing::Table({Tavrin::Testing::Pooler({
        Tavrin::Testing::ProbePool(kFireballPool, 2, std::string(kFireballPrefab)),
        Tavrin::Testing::ProbePool(kMissilePool, 2, std::string(kHomingMissilePrefab)),
        Tavrin::Testing::ProbePool(kProbeBulletPool, 2, "TestProbeBullet"),
        Tavrin::Testing::ProbePool(std::string(kFireballHitPool), 1, "TestHitEffect"),
        Tavrin::Testing::ProbePool(std::string(kMissileHitPool), 1, "TestHitEffect"),
    })}));
    // Each kind sits in the list that matches its entry type; StatOf searches both.
    table.skills = {Plain(SkillCollectedType::FreezeAllEnemy), Plain(SkillCollectedType::ReduceHaftMovement)};
    table.rainOfBullets = {Rain(SkillCollectedType::RainOfFireball, kFireballPool),
                           Rain(SkillCollectedType::RainOfMissile, kMissilePool)};
  }

  static SkillCollectedEntry Plain(SkillCollectedType type) {
    SkillCollectedEntry entry;
    entry.type = type;
    entry.skillStat.timeTrigger = 2;
    entry.skillStat.cooldownTime = 5;
    entry.skillStat.capacity = 3;
    return entry;
  }
  // `pool` has to be the id of a pool created in SetUp. A test can pass kProbeBulletPool to have
  // the rain spawn bullets that only record their targets.
  static RainOfBulletEntry Rain(SkillCollectedType type, const char* pool) {
    RainOfBulletEntry entry;
    entry.type = type;
    entry.skillStat.timeTrigger = 2;
    entry.skillStat.cooldownTime = 5;
    entry.skillStat.capacity = 3;
    entry.skillStat.numberOfBullet = 5;
    entry.skillStat.damage = 100;
    entry.skillStat.damageMissRange = 0.2f;
    entry.skillStat.bulletPoolKey = pool;
    return entry;
  }
  // Returns a reference into `table`, so a change made through it before MakeManager reaches the
  // controllers. A type found in neither list throws, which stops a mistaken test at once instead
  // of letting it adjust nothing.
  SkillCollectedSO& StatOf(SkillCollectedType type) {
    for (auto& e : table.skills)
      if (e.type == type) return e.skillStat;
    for (auto& e : table.rainOfBullets)
      if (e.type == type) return e.skillStat;
    throw std::logic_error("no such skill in the test table");
  }

  // Call after adjusting `table`: the controllers read it when built.
  SkillCollectedManager* MakeManager() { return manager = BuildSkillCollectedManager(table); }

  // An enemy stand-in at `at`: a tagged trigger box on the Enemy layer.
  HitRecorder* MakeEnemy(Engine::Vec3 at, std::string tag = "Enemy") {
    // The object's name is fixed, while `tag` can differ: another tag gives an object on the Enemy
    // layer that code filtering by tag should tell apart.
    Engine::SceneObject* o = Engine::SceneObject::Create("Enemy");
    o->SetLayer(GameLayer::Enemy);
    o->SetTag(std::move(tag));
    o->transform().SetPosition(at);
    o->AddComponent<Engine::Rigidbody2D>(Engine::RigidbodyType2D::Kinematic);
    o->AddComponent<Engine::BoxCollider2D>(Engine::Vec2{0.5f, 0.8f})->SetIsTrigger(true);
    return o->AddComponent<HitRecorder>();
  }

  // Asks `done` before each frame and once more after the last, so a condition that already holds
  // costs no frame and one met by the final frame still counts. The limit is seconds / kFrame, cut
  // to a whole number of frames. On a timeout it returns false, so the caller has to check the
  // result.
  template <class Done>
  bool StepUntil(Done done, double seconds = 10) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  ActionEventDispatcher::ActionEventDispatcher* bus = nullptr;
  SkillCollectedTableSO table;
  // Null until the test calls MakeManager.
  SkillCollectedManager* manager = nullptr;
};

}  // namespace Tavrin::Plumeward::Testing
