/*
 * Flies real fireballs and missiles from their pools at enemies that record the damage they take.
 * Launch spawns, turns and initialises a bullet in the order a rain does, and the tests then step
 * time and watch for a hit or for the bullet going inactive. Bullets are pooled, so a finished one
 * is recognised by its inactive object and not by its destruction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/skills/FireballController.h"
#include "combat/skills/HomingMissleController.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/Helper.h"
#include "progression/SkillFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Vec3;

class SkillBulletsTest : public Testing::SkillTest {
 protected:
  // A bullet from its pool at `from`, turned to `target` and aimed as a rain does.
  template <class Bullet>
  Bullet* Launch(const char* pool, Vec3 from, Testing::HitRecorder* target, float damage = 40) {
    Engine::SceneObject* o = Cistern::PoolersManager::Ins()->Spawn(Cistern::PoolerTarget::NONE, pool, from);
    // Without a target the bullet keeps the rotation it was spawned with, and Init below receives
    // an empty reference.
    if (target) Helper::RotateFollowDirection(from, target->transform().position(), &o->transform());
    auto* bullet = o->GetComponent<Bullet>();
    bullet->Init(target ? Engine::Ref<Engine::SceneObject>(&target->gameObject()) : nullptr, damage);
    return bullet;
  }
};

// One case: the tag of the collider in the way and the number of hits it should take.
struct Bystander {
  const char* tag;
  size_t hits;
};

class FireballRetargetTest : public SkillBulletsTest, public ::testing::WithParamInterface<Bystander> {};

// Its target dies: it flies straight on and takes the first "Enemy"-tagged collider it touches.
TEST_P(FireballRetargetTest, AFireballWhoseTargetDiedTakesOnlyAnEnemyItTouches) {
  Testing::HitRecorder* first = MakeEnemy({4, 3, 0});
  // Stands at x = 0 on the straight line from the launch at x = -3 to the first target at x = 4,
  // so the fireball must meet it.
  Testing::HitRecorder* next = MakeEnemy({0, 3, 0}, GetParam().tag);
  Step();
  auto* fireball = Launch<FireballController>(kFireballPool, {-3, 3, 0}, first);
  // Gone before the first frame of flight, but after Launch has turned the fireball towards it.
  first->gameObject().SetActive(false);
  StepSeconds(1.5);
  EXPECT_EQ(next->hits.size(), GetParam().hits);
  if (GetParam().hits) {
    EXPECT_FLOAT_EQ(next->hits[0], 40);
    EXPECT_FALSE(fireball->gameObject().activeSelf()) << "back to its pool";
    EXPECT_EQ(Testing::HitEffectProbe::enables, 1);
    // The enemy it struck has replaced the dead one as its target.
    EXPECT_EQ(fireball->target(), &next->gameObject());
  } else {
    EXPECT_GT(fireball->transform().position().x, 0.5f) << "straight past it, along its right axis";
  }
}

// The tag becomes the case's name, so tags must be unique and hold only letters, digits or
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(TaggedOrNot, FireballRetargetTest,
                         ::testing::Values(Bystander{"Enemy", 1}, Bystander{"Shield", 0}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(SkillBulletsTest, AHomingMissileSteersOntoItsTargetAndStrikesOnce) {
  Testing::HitRecorder* target = MakeEnemy({2, 3, 0});
  Step();
  auto* missile = Launch<HomingMissleController>(kMissilePool, {-3, 8, 0}, target, 55);
  // Ends the test here if the missile never goes inactive, since the hit checks below would mean
  // nothing.
  ASSERT_TRUE(StepUntil([&] { return !missile->gameObject().activeSelf(); }, 4));
  ASSERT_EQ(target->hits.size(), 1u);
  EXPECT_FLOAT_EQ(target->hits[0], 55);
  EXPECT_EQ(Testing::HitEffectProbe::enables, 1);
  EXPECT_TRUE(missile->isHaveTarget());
}

TEST_F(SkillBulletsTest, AMissileWhoseTargetDiedHoldsItsFirstHeadingNoseFirst) {
  Testing::HitRecorder* target = MakeEnemy({3, 8, 0});
  Step();
  auto* missile = Launch<HomingMissleController>(kMissilePool, {-3, 8, 0}, target);
  Step(3);
  target->gameObject().SetActive(false);
  const Engine::Vec2 heading = missile->startingDirection();
  // From (-3, 8) to (3, 8) the offset is (6, 0), which normalises to (1, 0). It is read after the
  // target has gone, so the missile must have kept it.
  EXPECT_NEAR(heading.x, 1, 1e-4f);
  EXPECT_NEAR(heading.y, 0, 1e-4f);
  StepSeconds(0.5);
  const Engine::Vec2 v = missile->GetComponent<Engine::Rigidbody2D>()->velocity();
  EXPECT_GT(v.x, 0);
  EXPECT_NEAR(v.y, 0, 0.01f);
  // A turn of -90 degrees carries the local +y axis onto world +x, the direction of flight.
  EXPECT_NEAR(missile->transform().rotationZ(), -90, 1) << "its nose (+y) along its flight";
}

TEST_F(SkillBulletsTest, ABulletThatNeverStrikesGoesBackToItsPoolAfterItsLifetime) {
  auto* fireball = Launch<FireballController>(kFireballPool, {0, 3, 0}, nullptr);
  // The two checks bracket the end of the lifetime, 0.1 s before it and 0.1 s after it.
  StepSeconds(kSkillBulletLifetime - 0.1);
  EXPECT_TRUE(fireball->gameObject().activeSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(fireball->gameObject().activeSelf());
}

}  // namespace
}  // namespace Tavrin::Plumeward
