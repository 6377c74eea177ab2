/*
 * Sends one pooled homing missile at a walker and compares the health left to it and to walkers
 * standing nearer or farther. The fixture registers the prefabs first, because the pools refer to
 * them by name. Enemies must be spawned before Strike is called, since it returns only once the
 * missile has gone and its blast has had time to act.
 */
#include <gtest/gtest.h>

#include "combat/enemies/EnemyFixture.h"
#include "combat/skills/HomingMissleController.h"
#include "content/EffectPrefabs.h"
#include "content/SkillBulletPrefabs.h"
#include "pooling/PoolersManager.h"
#include "support/PoolTables.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Vec3;

// Real walkers standing still in the lanes, and the real missile and blast
// prefabs in their pools.
class MissileBlastTest : public Testing::EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    // Replaces the fixture's 10, which a blow of 60 would exceed, leaving no remainder to compare.
    stat.hp = 100;
    RegisterSkillBulletPrefabs();
    RegisterEffectPrefabs();
    Cistern::PoolersManager::Create(Tavrin::Testing::Table({Tavrin::Testing::Pooler({
        Tavrin::Testing::ProbePool("homing_missile", 1, std::string(kHomingMissilePrefab)),
        Tavrin::Testing::ProbePool(std::string(kMissileHitPool), 1, "MissileBlastEffect"),
    })}));
  }

  Enemy* Standing(Vec3 at) { return Spawn("walker", at); }
  void Strike(Enemy* target, float damage) {
    GameController::ChangeState(GameState::Pausing);  // they stand where they are
    Step();
    Engine::SceneObject* o =
        Cistern::PoolersManager::Ins()->Spawn(Cistern::PoolerTarget::NONE, "homing_missile", {0, 8, 0});
    auto* missile = o->GetComponent<HomingMissleController>();
    missile->Init(&target->gameObject(), damage);
    ASSERT_TRUE(StepUntil([&] { return !missile->gameObject().activeSelf(); }, 4));
    // The blast is a pooled object apart from the missile, so it gets two more frames to deal its
    // damage.
    Step(2);
  }
};

TEST_F(MissileBlastTest, AMissileDealsItsDamageInFullToItsTargetAndLessToThoseAroundIt) {
  Enemy* target = Standing({0, 3, 0});
  Enemy* behind = Standing({1.0f, 3, 0});
  Enemy* nextLane = Standing({0.3f, 4.5f, 0});
  Enemy* far = Standing({4, 3, 0});
  Strike(target, 60);
  // 100 - 60 leaves exactly 40, so a blast that also hurt the struck target would fail here.
  EXPECT_FLOAT_EQ(target->curHp(), 40);
  for (Enemy* near : {behind, nextLane}) {
    EXPECT_LT(near->curHp(), 100) << near->transform().position().x;
    EXPECT_GT(near->curHp(), 40) << "less than the target it struck";
  }
  EXPECT_FLOAT_EQ(far->curHp(), 100);
}

}  // namespace
}  // namespace Tavrin::Plumeward
