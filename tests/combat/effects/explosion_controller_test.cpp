#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "combat/effects/ExplosionController.h"
#include "combat/enemies/Actor.h"
#include "content/GameLayers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::BoxCollider2D;
using Engine::SceneObject;
using Engine::Vec2;
using Engine::Vec3;

constexpr float kRadius = 4;
constexpr float kDamage = 100;

// An actor that records every blow; `onHit` runs inside TakeDamage, as an
// enemy's death and its listeners do.
class Dummy : public Actor {
 public:
  void TakeDamage(float damage) override {
    hits.push_back(damage);
    if (onHit) onHit();
  }
  std::vector<float> hits;
  std::function<void()> onHit;
};

// An explosion of radius 4 and damage 100 at the origin, on the Enemy layer,
// parked until a test hands it out.
class ExplosionTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneObject* o = SceneObject::Create("Explosion");
    explosion = o->AddComponent<ExplosionController>();
    explosion->m_checkingLayer = Engine::LayerMask::Of(GameLayer::Enemy);
    explosion->m_damageRadius = kRadius;
    explosion->SetDamage(kDamage);
    o->SetActive(false);
  }

  static SceneObject* Box(const char* name, Vec3 at, Vec2 size, int layer = GameLayer::Enemy) {
    SceneObject* o = SceneObject::Create(name);
    o->SetLayer(layer);
    o->transform().SetPosition(at);
    o->AddComponent<BoxCollider2D>(size);
    return o;
  }
  static Dummy* Target(Vec3 at, Vec2 size = {0.2f, 0.2f}) {
    return Box("Target", at, size)->AddComponent<Dummy>();
  }
  // Hands the explosion out and plays one frame, after a physics step that
  // puts every collider where the test placed it.
  void Blow() {
    Step();
    explosion->gameObject().SetActive(true);
    Step();
  }

  ExplosionController* explosion = nullptr;
};

// The distance that counts runs from the centre to where the blow meets the
// target, whatever the size of the target or where its own position lies.
struct FalloffCase {
  const char* what;
  Vec3 at;
  Vec2 size;
  float damage;
  friend void PrintTo(const FalloffCase& c, std::ostream* os) { *os << c.what; }
};

class ExplosionFalloffTest : public ExplosionTest, public testing::WithParamInterface<FalloffCase> {};

TEST_P(ExplosionFalloffTest, FallsOffWithTheDistanceFromTheCentreToTheHitPoint) {
  const FalloffCase& c = GetParam();
  Dummy* target = Target(c.at, c.size);
  Blow();
  ASSERT_EQ(target->hits.size(), 1u);
  EXPECT_NEAR(target->hits[0], c.damage, 0.01f);
  EXPECT_LE(target->hits[0], kDamage);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExplosionFalloffTest,
    testing::Values(FalloffCase{"at the centre", {0, 0, 0}, {0.2f, 0.2f}, kDamage},
                    FalloffCase{"face at half the radius", {2.1f, 0, 0}, {0.2f, 0.2f}, kDamage / 2},
                    FalloffCase{"face at three quarters, above", {0, 3.1f, 0}, {0.2f, 0.2f}, kDamage / 4},
                    // Its position lies far outside the radius: measured from
                    // there, 1 - d / r would be negative, and its size above full.
                    FalloffCase{"large, at the rim", {12, 0, 0}, {16.2f, 1}, kDamage * 0.025f}),
    [](const testing::TestParamInfo<FalloffCase>& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(ExplosionTest, APooledExplosionHandedOutAgainDamagesAgain) {
  Dummy* target = Target({1, 0, 0});
  Blow();
  explosion->gameObject().SetActive(false);
  Blow();
  EXPECT_EQ(target->hits.size(), 2u);
}

TEST_F(ExplosionTest, OneBlowPerEnableHoweverLongItLasts) {
  Dummy* target = Target({1, 0, 0});
  Blow();
  Step(30);
  Dummy* late = Target({0, 1, 0});
  Step(30);
  EXPECT_EQ(target->hits.size(), 1u);
  EXPECT_TRUE(late->hits.empty()) << "a pass that found targets is the blow's only one";
}

// The first target in the list stands behind the blocker; the second is in
// the open, away from it.
class ExplosionBlockerTest : public ExplosionTest, public testing::WithParamInterface<bool> {};

TEST_P(ExplosionBlockerTest, ABlockerSparesOnlyTheTargetBehindIt) {
  const bool blockerIsAnActor = GetParam();
  Dummy* behind = Target({3, 0, 0});
  Dummy* open = Target({0, 2, 0});
  SceneObject* blocker = Box("Blocker", {1.5f, 0, 0}, {0.2f, 2});
  Dummy* blockerActor = blockerIsAnActor ? blocker->AddComponent<Dummy>() : nullptr;
  Blow();
  EXPECT_TRUE(behind->hits.empty());
  ASSERT_EQ(open->hits.size(), 1u);
  EXPECT_NEAR(open->hits[0], kDamage * (1 - 1.9f / kRadius), 0.01f);
  if (blockerActor) {
    EXPECT_EQ(blockerActor->hits.size(), 1u) << "a blocker in range is a target too";
  }
}

INSTANTIATE_TEST_SUITE_P(Blockers, ExplosionBlockerTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "AnotherActor" : "AWall";
                         });

TEST_F(ExplosionTest, TheActorTheBlastWentOffInShieldsNothing) {
  Dummy* struck = Target({0, 0, 0}, {1, 1});
  Dummy* beside = Target({2.1f, 0, 0});
  Blow();
  EXPECT_EQ(struck->hits, std::vector<float>{kDamage});
  EXPECT_EQ(beside->hits.size(), 1u);
}

TEST_F(ExplosionTest, ATargetWithSeveralCollidersIsHitOnce) {
  Dummy* target = Target({2.1f, 0, 0});
  target->gameObject().AddComponent<BoxCollider2D>(Vec2{0.2f, 0.2f})->SetOffset({0.5f, 0});
  SceneObject* head = SceneObject::Create("Head", &target->transform());
  head->SetLayer(GameLayer::Enemy);
  head->transform().SetLocalPosition({1, 0, 0});
  head->AddComponent<BoxCollider2D>(Vec2{0.2f, 0.2f});
  Blow();
  ASSERT_EQ(target->hits.size(), 1u);
  EXPECT_NEAR(target->hits[0], kDamage / 2, 0.01f) << "the nearest of its colliders";
}

TEST_F(ExplosionTest, WithNoActorInRangeItKeepsCheckingAndDamagesTheFirstToWalkIn) {
  Box("Wall", {1, 1, 0}, {0.2f, 0.2f});  // a collider in range without an actor
  Dummy* walker = Target({6, 0, 0});
  Blow();
  Step(10);
  EXPECT_TRUE(walker->hits.empty());
  EXPECT_TRUE(explosion->targets().empty());
  walker->transform().SetPosition({2.1f, 0, 0});
  Step(3);
  ASSERT_EQ(walker->hits.size(), 1u);
  EXPECT_NEAR(walker->hits[0], kDamage / 2, 0.01f);
  Step(10);
  EXPECT_EQ(walker->hits.size(), 1u);
}

TEST_F(ExplosionTest, TargetsTakenAwayByAnEarlierHitAreSkipped) {
  Dummy* first = Target({1, 0, 0});
  Dummy* second = Target({0, 1, 0});
  Dummy* third = Target({0, -1, 0});
  first->onHit = [&] {
    second->gameObject().SetActive(false);
    Engine::Destroy(&third->gameObject());
  };
  Blow();
  EXPECT_EQ(first->hits.size(), 1u);
  EXPECT_TRUE(second->hits.empty());
}

TEST_F(ExplosionTest, AHitThatTakesTheExplosionAwayEndsThePass) {
  Dummy* first = Target({1, 0, 0});
  Dummy* second = Target({0, 1, 0});
  first->onHit = [&] { explosion->gameObject().SetActive(false); };
  Blow();
  EXPECT_EQ(first->hits.size(), 1u);
  EXPECT_TRUE(second->hits.empty());
  bool handOutAgain = true;
  first->onHit = [&] {
    if (!std::exchange(handOutAgain, false)) return;
    explosion->gameObject().SetActive(false);
    explosion->gameObject().SetActive(true);  // handed out again at once, as a pool may
  };
  Blow();
  EXPECT_TRUE(second->hits.empty()) << "the new blow makes its own pass, in a frame of its own";
  Step();
  EXPECT_EQ(second->hits.size(), 1u);
}

}  // namespace
}  // namespace Tavrin::Plumeward
