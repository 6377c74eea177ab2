/*
 * Fires single bullets from the pool at targets along the lane y = 3 and checks what their sweep
 * hits and where they end up. Each test places its targets first, then calls Fire, which spawns
 * the bullet and gives it its damage, and steps physics; hits are read from the probes and hit
 * effects from the shared spawn counter. The last test lets a real unit do the firing instead.
 */
#include <gtest/gtest.h>

#include "camera/LimitArea.h"
#include "combat/guns/UnitFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Vec3;
using Testing::DamageProbe;

class ProjectileTest : public Testing::UnitTest {
 protected:
  // The base SetUp registers the prefabs that the pools are built from, so it has to run first.
  void SetUp() override {
    UnitTest::SetUp();
    MakePools();
  }

  // A bullet from its pool at `at`, as a gun fires it.
  Projectile* Fire(Vec3 at = {-4, 3, 0}, float damage = 7) {
    Engine::SceneObject* o =
        Cistern::PoolersManager::Ins()->Spawn(Cistern::PoolerTarget::NONE, kBulletPool, at, {}, nullptr);
    Projectile* bullet = o->GetComponent<Projectile>();
    bullet->Init(damage);
    return bullet;
  }
};

TEST_F(ProjectileTest, SweepHitsATargetThinnerThanOneStep) {
  DamageProbe* thin = MakeTarget(-1, 0.02f);
  Projectile* bullet = Fire();
  // From -4 the bullet stands at -2.8, -1.6 and -0.4, never inside the target's -1.01 to -0.99.
  // Only a sweep over the path between steps can find it.
  bullet->speed = 60;  // 1.2 units per physics step
  StepSeconds(0.5);
  ASSERT_EQ(thin->hits.size(), 1u);
  EXPECT_EQ(thin->hits[0], 7);
  EXPECT_FALSE(bullet->gameObject().activeSelf()) << "gone at its first hit";
  EXPECT_EQ(bullet->transform().position(), Projectile::kParkPosition);
  EXPECT_EQ(Testing::SpawnCounter::enables, 1) << "one hit effect";
}

TEST_F(ProjectileTest, OnlyTheNearerOfTwoTargetsInOneStepIsHit) {
  // The farther target is created first, so picking by creation order would hit the wrong one.
  DamageProbe* farther = MakeTarget(-0.8f, 0.1f);
  DamageProbe* nearer = MakeTarget(-1, 0.1f);
  Fire();
  StepSeconds(0.5);
  EXPECT_EQ(nearer->hits.size(), 1u);
  EXPECT_TRUE(farther->hits.empty());
}

TEST_F(ProjectileTest, PiercingBulletHitsEachTargetAlongItsWay) {
  DamageProbe* first = MakeTarget(-2, 0.1f);
  DamageProbe* second = MakeTarget(0, 0.1f);
  Projectile* bullet = Fire();
  bullet->deactiveWhenHitted = false;
  StepSeconds(0.5);
  // In every step its sweep touches them.
  EXPECT_FALSE(first->hits.empty());
  EXPECT_FALSE(second->hits.empty());
  EXPECT_TRUE(bullet->gameObject().activeSelf());
  // The copy belongs to the pool, so the changed setting is put back.
  bullet->deactiveWhenHitted = true;
}

TEST_F(ProjectileTest, ColliderWithoutDamageableIsFlownThrough) {
  Engine::SceneObject* post = Engine::SceneObject::Create("Post");
  // On the Enemy layer the post passes the bullet's layer mask; only the missing IDamageable lets
  // the bullet through. The single effect counted below comes from the target behind.
  post->SetLayer(GameLayer::Enemy);
  post->transform().SetPosition({-2, 3, 0});
  post->AddComponent<Engine::BoxCollider2D>(Engine::Vec2{0.5f, 1});
  DamageProbe* behind = MakeTarget(0, 0.2f);
  Fire();
  StepSeconds(0.5);
  EXPECT_EQ(behind->hits.size(), 1u);
  EXPECT_EQ(Testing::SpawnCounter::enables, 1) << "no effect on the post";
}

TEST_F(ProjectileTest, BulletLeavingThePlayAreaIsParkedAndComesBackAtItsGun) {
  Engine::SceneObject* area = Engine::SceneObject::Create("PlayArea");
  area->SetLayer(GameLayer::Wall);  // as the scene's: the only layer bullets touch
  area->transform().SetPosition({0, 0, 0});
  area->AddComponent<Engine::BoxCollider2D>(Engine::Vec2{12, 22})->SetIsTrigger(true);
  area->AddComponent<LimitArea>();
  DamageProbe* below = MakeTarget(0, 1, -5);  // off its lane
  Projectile* bullet = Fire();
  // The area's right edge is at x = 6, so at 30 units per second the bullet is out after about a
  // third of a second.
  StepSeconds(1);
  EXPECT_FALSE(bullet->gameObject().activeSelf());
  EXPECT_EQ(bullet->transform().position(), Projectile::kParkPosition);
  EXPECT_FALSE(bullet->lastHit());
  EXPECT_TRUE(below->hits.empty());
  EXPECT_EQ(Testing::SpawnCounter::enables, 0);

  Projectile* again = Fire({-4.5f, 1.5f, 0});
  EXPECT_EQ(again, bullet) << "the same copy, from its pool";
  EXPECT_EQ(again->transform().position(), (Vec3{-4.5f, 1.5f, 0}));
  Step();
  EXPECT_GT(again->transform().position().x, -4.5f);
  EXPECT_TRUE(below->hits.empty()) << "nothing swept on the way back from the park";
}

TEST_F(ProjectileTest, UnitFiresPooledBulletsThatHitAlongItsLane) {
  NodeItem* item = PlaceUnit();
  // Read from the gun because the node's spawn offset lifts the unit off y = 3.
  const float laneY = GunOf(item)->shootingPoints[0]->transform().position().y;
  DamageProbe* enemy = MakeTarget(2, 0.8f, laneY);
  StepSeconds(2.5);
  EXPECT_GE(enemy->hits.size(), 2u);
  for (float hit : enemy->hits) EXPECT_EQ(hit, 10);
}

}  // namespace
}  // namespace Tavrin::Plumeward
