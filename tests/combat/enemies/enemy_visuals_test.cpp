// An enemy's visuals through the real pool manager: the bar that follows it,
// the numbers of its hits, its appear, death and explosion effects, and a
// pooled copy that starts clean in every life.
#include <gtest/gtest.h>

#include "combat/enemies/EnemyFixture.h"
#include "combat/enemies/EnemyVisual.h"
#include "combat/enemies/FloatingDamage.h"
#include "combat/enemies/HealthBar.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "pooling/PoolersManager.h"
#include "screens/GlyphText.h"
#include "support/PoolTables.h"

namespace Tavrin::Plumeward::Testing {
namespace {

using Cistern::PoolersManager;
using Cistern::PoolerTarget;
using Tavrin::Testing::ProbePool;

// Counts the effects of one pool key as they are handed out.
struct EffectProbe : Engine::Component {
  // Static, so all copies of all effects share one tally that outlasts the objects and the test.
  // It has to be cleared for each test.
  static inline std::map<std::string, int> plays;
  std::string key;
  void OnEnable() override { ++plays[key]; }
};

// Runs the enemies against a real pool manager. SetUp registers the recipes under prefab names,
// builds a pool table that refers to those names, creates the manager and lets it warm up. The
// tests then take enemies out with SpawnPooled and look at the bar, the numbers and the effect
// tally to see what the visuals took from the other pools.
class EnemyVisualsTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    EffectProbe::plays.clear();
    // The recipes hold the address of the fixture's stat, so the pooled enemies and the tests read
    // the same record.
    Engine::PrefabLibrary::Register("EnemyVisualsTestWalker", EnemyRecipe("walker", &stat));
    Engine::PrefabLibrary::Register("EnemyVisualsTestBomber", EnemyRecipe("bomber", &stat));
    Engine::PrefabLibrary::Register("HealthBar", HealthBarRecipe());
    Engine::PrefabLibrary::Register("DamageText", DamageTextRecipe());
    for (const char* key : {"appear_vfx", "death_vfx", "explosion_vfx"})
      Engine::PrefabLibrary::Register(std::string("EnemyVisualsTest_") + key, [key = std::string(key)](Engine::SceneObject& root) {
        root.AddComponent<EffectProbe>()->key = key;
      });
    // Each pool pairs the key that spawns are made by with a prefab name, which must match a name
    // registered above.
    std::vector<Cistern::Pool> pools{ProbePool("walker", 1, "EnemyVisualsTestWalker"),
                                     ProbePool("bomber", 1, "EnemyVisualsTestBomber"),
                                     ProbePool("health_bar", 2, "HealthBar"), ProbePool("damage_text", 2, "DamageText")};
    for (const char* key : {"appear_vfx", "death_vfx", "explosion_vfx"})
      pools.push_back(ProbePool(key, 1, std::string("EnemyVisualsTest_") + key));
    // The manager comes after the registrations because its warm-up makes copies of the prefabs.
    pools_ = PoolersManager::Create(Tavrin::Testing::Table({Tavrin::Testing::Pooler(std::move(pools))}));
    Step();
    EffectProbe::plays.clear();  // the warm-up's copies were made active, then put away
  }

  // As the game controller does it: from the pool, then Init and the appear effect.
  Enemy* SpawnPooled(std::string_view key, Engine::Vec3 at = {1, 3, 0}) {
    Engine::SceneObject* o = pools_->Spawn(PoolerTarget::NONE, key, at);
    // A failed spawn and an object without an Enemy both come out as null.
    Enemy* enemy = o ? o->GetComponent<Enemy>() : nullptr;
    if (!enemy) return nullptr;
    enemy->Init(false);
    enemy->GetComponent<EnemyVisual>()->SpawnAppearVfx();
    return enemy;
  }

  // The damage numbers out of their pool now.
  std::vector<FloatingDamage*> ShownNumbers() {
    std::vector<FloatingDamage*> shown;
    // The list holds the copies of all the pools, those put away included, so it is narrowed to
    // live, active objects that carry a number.
    for (const auto& entry : *pools_->GetPooleds(PoolerTarget::NONE))
      if (auto* o = entry.Get(); o && o->gameObject().activeSelf())
        if (auto* number = o->GetComponent<FloatingDamage>()) shown.push_back(number);
    return shown;
  }

  PoolersManager* pools_ = nullptr;
};

TEST_F(EnemyVisualsTest, TheBarFollowsTheEnemyAndShowsHalfAtHalfItsHitPoints) {
  Enemy* enemy = SpawnPooled("walker");
  auto* visual = enemy->GetComponent<EnemyVisual>();
  HealthBar* bar = visual->GetHealthBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
  EXPECT_EQ(EffectProbe::plays["appear_vfx"], 1);

  Step(40);
  const Engine::Vec3 at = enemy->transform().position();
  EXPECT_LT(at.x, 1) << "it walked";
  // The bar follows the place where the enemy is drawn, which can differ a little from its
  // simulated position. That is why this comparison is exact and the next one allows 0.05.
  EXPECT_EQ(bar->transform().position(), enemy->transform().RenderedPlacement().position + visual->m_hpBarOffset)
      << "over the enemy as drawn";
  EXPECT_NEAR(bar->transform().position().x, at.x + visual->m_hpBarOffset.x, 0.05f);

  enemy->TakeDamage(stat.RealHp() / 2);
  // The fill value changes with the hit itself, while the fill shown on screen is checked only
  // after some frames have passed.
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
  Step(10);
  EXPECT_FLOAT_EQ(bar->shownFill(), 0.5f);
  const auto numbers = ShownNumbers();
  ASSERT_EQ(numbers.size(), 1u);
  // Half of 10 hit points, shown with a minus sign and one decimal.
  EXPECT_EQ(numbers[0]->m_damageTxt->text(), "-5.0");
}

TEST_F(EnemyVisualsTest, AnEnemyLowerOnTheScreenIsDrawnOverOneAboveIt) {
  // The upper one is spawned first and just 0.1 higher, so a small difference in height has to be
  // enough to order them.
  Enemy* upper = Spawn("walker", {1, 4.5f, 0});
  Enemy* lower = Spawn("walker", {1, 4.4f, 0});
  const auto order = [](Enemy* e) { return e->GetComponent<EnemyVisual>()->m_body->sortingOrder; };
  EXPECT_GT(order(lower), order(upper));
  // Handed out again on another lane, it is ordered anew.
  upper->TakeDamage(100);
  // Moved from 4.5 to 1.5, it is now below the other at 4.4. Init has to work out the order again,
  // or the one from its first life would remain.
  upper->transform().SetPosition({1, 1.5f, 0});
  upper->gameObject().SetActive(true);
  upper->Init(false);
  EXPECT_GT(order(upper), order(lower));
}

TEST_F(EnemyVisualsTest, DeathLeavesItsEffectAndTakesTheBarAway) {
  Enemy* enemy = SpawnPooled("walker");
  // Taken before the kill, because afterwards the enemy no longer gives out its bar. The object
  // itself goes back to its pool, so the pointer can still be asked whether it is active.
  HealthBar* bar = enemy->GetComponent<EnemyVisual>()->GetHealthBar();
  enemy->TakeDamage(100);
  EXPECT_EQ(EffectProbe::plays["death_vfx"], 1);
  EXPECT_FALSE(bar->gameObject().activeSelf());
  EXPECT_EQ(enemy->GetComponent<EnemyVisual>()->GetHealthBar(), nullptr);
}

TEST_F(EnemyVisualsTest, TheBomberLeavesOneExplosion) {
  ShieldStandIn* shield = MakeShield();
  Enemy* bomber = SpawnPooled("bomber");
  ASSERT_TRUE(StepUntil([&] { return !bomber->gameObject().activeSelf(); }));
  // The extra second leaves time for a late second blow or explosion to show up in the counts.
  StepSeconds(1);
  EXPECT_EQ(shield->hits.size(), 1u);
  EXPECT_EQ(EffectProbe::plays["explosion_vfx"], 1);
  EXPECT_EQ(EffectProbe::plays["death_vfx"], 1);
  EXPECT_EQ(posted, (std::vector<std::string>{"DIE"}));
}

TEST_F(EnemyVisualsTest, APooledEnemyReusedAfterDeathStartsClean) {
  Enemy* first = SpawnPooled("walker");
  Step(30);
  // Wounded first and then killed, so the copy goes back with a worn bar and numbers behind it,
  // all of which the next life must not inherit.
  first->TakeDamage(4);
  first->TakeDamage(100);
  ASSERT_FALSE(first->gameObject().activeSelf());
  StepSeconds(1);  // its numbers have faded
  for (int life = 0; life < 3; ++life) {
    Enemy* again = SpawnPooled("walker", {2, 1.5f, 0});
    ASSERT_EQ(again, first) << "the pool hands out the same copy";
    EXPECT_FLOAT_EQ(again->curHp(), stat.RealHp());
    EXPECT_EQ(again->gameObject().layer(), GameLayer::Enemy);
    EXPECT_EQ(again->state(), EnemyState::Walk);
    EXPECT_FALSE(again->isAttacking());
    EXPECT_FALSE(again->CanMove()) << "it waits for its first step";
    HealthBar* bar = again->GetComponent<EnemyVisual>()->GetHealthBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->shownFill(), 1);
    // Exactly one handler: a life that failed to unsubscribe would leave two here, and one that
    // failed to subscribe again would leave none.
    EXPECT_EQ(bus->HandlerCount("SKILL_BOOSTER_UPDATE"), 1u);
    Step(5);
    again->TakeDamage(1);
    EXPECT_EQ(ShownNumbers().size(), 1u) << "one listener, one number";
    // The death before the loop is already counted, so life 0 expects 1 here and 2 after its own
    // kill, life 1 expects 2 and then 3.
    EXPECT_EQ(EffectProbe::plays["death_vfx"], life + 1);
    again->TakeDamage(100);
    EXPECT_EQ(EffectProbe::plays["death_vfx"], life + 2);
    // Lets this life's numbers fade, or the next pass would count them along with its own.
    StepSeconds(1);
  }
}

TEST_F(EnemyVisualsTest, ACopySwitchedOffMidWalkStartsStillWhenHandedOutAgain) {
  // As the play-area limit or a replay switches enemies off: no death, no Dead state.
  Enemy* enemy = SpawnPooled("walker");
  Step(30);
  ASSERT_TRUE(enemy->CanMove());
  // Switching the object off goes past TakeDamage, so the leave to move has to be withdrawn
  // without the help of a death.
  enemy->gameObject().SetActive(false);
  Enemy* again = SpawnPooled("walker", {2, 3, 0});
  ASSERT_EQ(again, enemy);
  EXPECT_FALSE(again->CanMove()) << "it waits for its first step";
  // One frame is too short for the walk clip's event, so the enemy must still stand exactly where
  // it was placed.
  Step();
  EXPECT_FLOAT_EQ(again->transform().position().x, 2);
}

TEST_F(EnemyVisualsTest, StatsLoadedTwiceInOneLifeLeaveOneBar) {
  Enemy* enemy = SpawnPooled("walker");
  // SpawnPooled has already called Init, so this is a second load with the first bar still out.
  enemy->Init(false);
  HealthBar* bar = enemy->GetComponent<EnemyVisual>()->GetHealthBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->gameObject().activeSelf());
  int shown = 0;
  // Searches the whole pool list, because a bar left behind would no longer be reachable through
  // the enemy.
  for (const auto& entry : *pools_->GetPooleds(PoolerTarget::NONE))
    if (auto* o = entry.Get(); o && o->gameObject().activeSelf() && o->GetComponent<HealthBar>()) ++shown;
  EXPECT_EQ(shown, 1) << "no bar left behind on the field";
}

TEST_F(EnemyVisualsTest, WithoutAPoolManagerNothingIsSpawnedAndNothingBreaks) {
  // The destruction takes effect with the following step, after which the manager's instance is
  // null.
  Engine::Destroy(&pools_->gameObject());
  Step();
  ASSERT_EQ(PoolersManager::Ins(), nullptr);
  ShieldStandIn* shield = MakeShield();
  // Spawned by the fixture directly, since SpawnPooled would go through the destroyed manager. The
  // appear effect, the bar, a hit number, the blast and the death then each run without a pool.
  Enemy* enemy = Spawn("bomber");
  enemy->GetComponent<EnemyVisual>()->SpawnAppearVfx();
  EXPECT_EQ(enemy->GetComponent<EnemyVisual>()->GetHealthBar(), nullptr);
  enemy->TakeDamage(1);
  ASSERT_TRUE(StepUntil([&] { return !enemy->gameObject().activeSelf(); }));
  EXPECT_EQ(shield->hits.size(), 1u);
  // An empty map means that no effect was even looked up by key: reading a count with square
  // brackets would itself add an entry, so this test avoids that.
  EXPECT_TRUE(EffectProbe::plays.empty());
}

}  // namespace
}  // namespace Tavrin::Plumeward::Testing
