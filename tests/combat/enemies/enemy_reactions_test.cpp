// What an enemy reacts to beside shots: the double-coin booster in its death
// payout, the drop maker on its object, and the freeze and slow skills.
#include <gtest/gtest.h>

#include "combat/enemies/EnemyBonusReceiver.h"
#include "combat/enemies/EnemyFixture.h"
#include "combat/enemies/EnemySkillAffected.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "progression/IBoosterQuery.h"
#include "progression/ICollectableDropper.h"
#include "progression/ISkillControllers.h"

namespace Tavrin::Plumeward::Testing {
namespace {

// Puts fakes behind the booster, drop and skill interfaces, switches them and watches how an
// enemy's payout, movement and timer respond. FakeBoosters and FakeSkills enter their interface
// slots on waking and leave them on destruction, while FakeDropper sits on the enemy's own object.
// An enemy picks up skills and boosters when it is initialised, so the tests make the fakes before
// they spawn. After that, skills reach it through their events, and a booster change only through
// a bus event or another Init.
class FakeBoosters : public Engine::Component, public IBoosterQuery {
 public:
  void Awake() override { InterfaceSlot<IBoosterQuery>::Fill(this); }
  void OnDestroy() override { InterfaceSlot<IBoosterQuery>::Clear(this); }
  bool IsBoosterActive(BoosterType type) const override { return type == BoosterType::DOUBLE_ENEMY_COIN && doubleCoin; }
  bool doubleCoin = false;
};

// Fills no interface slot: the enemy has to find it on its own object. Each drop is kept with its
// place and multiplier, so a test can tell one payout from two.
class FakeDropper : public Engine::Component, public ICollectableDropper {
 public:
  void SpawnCollectable(Engine::Vec3 at, int multiplier) override { drops.push_back({at, multiplier}); }
  std::vector<std::pair<Engine::Vec3, int>> drops;
};

class FakeSkill : public ISkillController {
 public:
  Engine::Event<>& OnSkillTriggered() override { return triggered; }
  Engine::Event<>& OnStop() override { return stopped; }
  bool IsTriggered() const override { return running; }
  // The flag changes before the event goes out, here and in End, so a listener that asks
  // IsTriggered from its handler gets the new answer.
  void Fire() {
    running = true;
    triggered.Invoke();
  }
  void End() {
    running = false;
    stopped.Invoke();
  }
  Engine::Event<> triggered, stopped;
  bool running = false;
};

class FakeSkills : public Engine::Component, public ISkillControllers {
 public:
  void Awake() override { InterfaceSlot<ISkillControllers>::Fill(this); }
  void OnDestroy() override { InterfaceSlot<ISkillControllers>::Clear(this); }
  // Only the freeze and the slow have a controller; for other types the caller gets null.
  ISkillController* GetSkillController(SkillCollectedType type) override {
    if (type == SkillCollectedType::FreezeAllEnemy) return &freeze;
    if (type == SkillCollectedType::ReduceHaftMovement) return &slow;
    return nullptr;
  }
  void AddSkill(SkillCollectedType, int) override {}
  FakeSkill freeze, slow;
};

class EnemyReactionsTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    boosters = Engine::SceneObject::Create("Boosters")->AddComponent<FakeBoosters>();
  }
  // Made on request rather than in SetUp, so that a test can also run with the skill slot empty.
  FakeSkills* MakeSkills() { return Engine::SceneObject::Create("Skills")->AddComponent<FakeSkills>(); }

  FakeBoosters* boosters = nullptr;
};

// One row of the payout table. The expected multiplier is the kind's bonus times the level number,
// which is the index plus one, times two with the booster: 2 * (4 + 1) = 10, or 20 doubled.
struct MultiplierCase {
  int coinBonusMultier;
  int levelIndex;
  bool doubleCoin;
  int multiplier;
};

class CoinMultiplierTest : public EnemyReactionsTest, public ::testing::WithParamInterface<MultiplierCase> {};

TEST_P(CoinMultiplierTest, TheKillPaysTheKindsMultiplierTimesTheLevelNumberDoubledByTheBooster) {
  const MultiplierCase& c = GetParam();
  stat.coinBonusMultier = c.coinBonusMultier;
  record->curLevelId = c.levelIndex;
  boosters->doubleCoin = c.doubleCoin;
  // The drop maker must be on the object before it wakes, as the prefab would have it.
  Engine::SceneObject* waiting = Engine::SceneObject::Create("Waiting");
  // An object under a switched-off parent does not wake. The enemy is spawned there, given its
  // drop maker, and wakes when it is detached below, with both components in place.
  waiting->SetActive(false);
  Enemy* enemy = Spawn("walker", {1, 2, 0}, &waiting->transform());
  auto* dropper = enemy->gameObject().AddComponent<FakeDropper>();
  enemy->transform().SetParent(nullptr);
  enemy->Init(false);

  EXPECT_EQ(enemy->CoinMultiplier(), c.multiplier);
  // Damage equal to the scaled hit points kills in one hit whatever level the row sets.
  enemy->TakeDamage(stat.RealHp());
  ASSERT_EQ(dropper->drops.size(), 1u);
  EXPECT_EQ(dropper->drops[0].second, c.multiplier);
  // No frame has been stepped since the spawn, so the drop lies exactly where the enemy was
  // placed.
  EXPECT_EQ(dropper->drops[0].first, (Engine::Vec3{1, 2, 0}));
}

// The rows with index 0 show that the first level pays the plain bonus, not nothing: 1 * 1 = 1 and
// 8 * 1 * 2 = 16. A bonus of 0 stays 0 at any level, even doubled.
INSTANTIATE_TEST_SUITE_P(Table, CoinMultiplierTest,
                         ::testing::Values(MultiplierCase{2, 4, false, 10}, MultiplierCase{2, 4, true, 20},
                                           MultiplierCase{1, 0, false, 1}, MultiplierCase{8, 0, true, 16},
                                           MultiplierCase{0, 9, true, 0}));

TEST_F(EnemyReactionsTest, TheDoubleCoinBoosterIsReadAtSpawnAndAtEveryBoosterUpdate) {
  Enemy* enemy = Spawn("walker");
  EXPECT_EQ(enemy->CoinMultiplier(), 2);
  boosters->doubleCoin = true;
  // The enemy keeps the answer it read at spawn, so switching the fake alone changes nothing until
  // the event below is posted.
  EXPECT_EQ(enemy->CoinMultiplier(), 2) << "not yet told";
  bus->PostEvent(ActionEventDispatcher::GameplayAction::SKILL_BOOSTER_UPDATE);
  EXPECT_EQ(enemy->CoinMultiplier(), 4);
  boosters->doubleCoin = false;
  // Init asks the booster again by itself; no event is posted this time.
  enemy->Init(false);
  EXPECT_EQ(enemy->CoinMultiplier(), 2);
  // Gone back to its pool, it no longer listens.
  enemy->TakeDamage(100);
  EXPECT_EQ(bus->HandlerCount("SKILL_BOOSTER_UPDATE"), 0u);
}

TEST_F(EnemyReactionsTest, AFrozenWalkerStandsWithItsTimerStoppedAndWalksAgainWhenTheFreezeEnds) {
  FakeSkills* skills = MakeSkills();
  Enemy* enemy = Spawn("walker");
  Step(10);
  ASSERT_EQ(enemy->state(), EnemyState::Walk);
  skills->freeze.Fire();
  Step();
  EXPECT_EQ(enemy->state(), EnemyState::Idle);
  // Sampled one frame after the freeze, once the walker has come to rest, so that both values can
  // be compared exactly.
  const float x = enemy->transform().position().x, timer = enemy->attackRate();
  Step(30);
  EXPECT_FLOAT_EQ(enemy->transform().position().x, x);
  EXPECT_FLOAT_EQ(enemy->attackRate(), timer) << "the attack timer stands still while frozen";
  skills->freeze.End();
  Step(10);
  EXPECT_EQ(enemy->state(), EnemyState::Walk);
  EXPECT_LT(enemy->transform().position().x, x);
  // The timer runs down while the enemy walks too, not just at the shield.
  EXPECT_LT(enemy->attackRate(), timer);
}

TEST_F(EnemyReactionsTest, AnEnemySpawnedDuringAFreezeStartsFrozenAndThawsWithTheSkill) {
  FakeSkills* skills = MakeSkills();
  // Fired before the spawn, so the enemy misses the event and can learn of the freeze only by
  // asking whether the skill is running.
  skills->freeze.Fire();
  Enemy* enemy = Spawn("walker");
  EXPECT_TRUE(enemy->GetComponent<EnemySkillAffected>()->IsFreezing());
  const float x = enemy->transform().position().x;
  Step(20);
  EXPECT_EQ(enemy->state(), EnemyState::Idle);
  EXPECT_FLOAT_EQ(enemy->transform().position().x, x);
  skills->freeze.End();
  Step(10);
  EXPECT_EQ(enemy->state(), EnemyState::Walk);
}

TEST_F(EnemyReactionsTest, ASlowedEnemyWalksAtHalfSpeedWithItsAnimationAtHalfSpeed) {
  FakeSkills* skills = MakeSkills();
  Enemy* enemy = Spawn("walker");
  auto* anim = enemy->GetComponent<Engine::Animator>();
  Step(5);
  EXPECT_FLOAT_EQ(anim->speed, 1);
  skills->slow.Fire();
  for (int i = 0; i < 30; ++i) {
    Step();
    // Checked on each frame from the first after the skill fires, so the new speed has to apply at
    // once. The speed may stray by 0.1 from its nominal value; the tiny extra absorbs float
    // rounding.
    EXPECT_NEAR(enemy->curMoveSpeed(), stat.moveSpeed / 2, 0.1f + 1e-5f);
  }
  EXPECT_FLOAT_EQ(enemy->GetRealMoveSpeed(), stat.moveSpeed / 2);
  EXPECT_FLOAT_EQ(anim->speed, 0.5f);
  skills->slow.End();
  Step();
  EXPECT_NEAR(enemy->curMoveSpeed(), stat.moveSpeed, 0.1f + 1e-5f);
  EXPECT_FLOAT_EQ(anim->speed, 1);
}

TEST_F(EnemyReactionsTest, ASlowedEnemyStillLandsItsBlowsWithItsAttackAtHalfSpeed) {
  FakeSkills* skills = MakeSkills();
  skills->slow.Fire();
  ShieldStandIn* shield = MakeShield();
  // The bomber is left out because it dies of its first blow and could not land the two asked for
  // below.
  for (std::string_view kind : {"walker", "runner", "brute", "knight"}) {
    Enemy* enemy = Spawn(kind, {-2, 3, 0});
    // The shield gathers the hits of all the kinds, so only those added since this point belong to
    // the current one.
    const size_t before = shield->hits.size();
    StepSeconds(4);
    EXPECT_GE(shield->hits.size(), before + 2) << kind;
    enemy->gameObject().SetActive(false);
  }
}

TEST_F(EnemyReactionsTest, RepeatedSpawnsListenToEachSkillOnceAndAPooledCopyNotAtAll) {
  FakeSkills* skills = MakeSkills();
  Enemy* enemy = Spawn("walker");
  // Three lives of one object: a subscription left behind by any of them would push a count in the
  // next to 2.
  for (int life = 0; life < 3; ++life) {
    enemy->Init(false);
    EXPECT_EQ(skills->freeze.triggered.Count(), 1u);
    EXPECT_EQ(skills->freeze.stopped.Count(), 1u);
    EXPECT_EQ(skills->slow.triggered.Count(), 1u);
    EXPECT_EQ(skills->slow.stopped.Count(), 1u);
    enemy->TakeDamage(100);
    EXPECT_EQ(skills->freeze.triggered.Count(), 0u) << "back in its pool";
    EXPECT_EQ(skills->slow.stopped.Count(), 0u);
    // Switched on again as a pool would do it; Init at the top of the loop then begins the next
    // life.
    enemy->gameObject().SetActive(true);
  }
}

TEST_F(EnemyReactionsTest, WithoutSkillControllersNothingFreezesOrSlows) {
  Enemy* enemy = Spawn("walker");
  Step(10);
  EXPECT_FALSE(enemy->GetComponent<EnemySkillAffected>()->IsFreezing());
  EXPECT_FALSE(enemy->GetComponent<EnemySkillAffected>()->IsMovementReduced());
  EXPECT_EQ(enemy->state(), EnemyState::Walk);
}

}  // namespace
}  // namespace Tavrin::Plumeward::Testing
