// An enemy's life through its state machine, animator and weapon, stepped frame
// by frame: the walk, the stop at the shield, the attacks on their timer, the
// hits and the death.
#include <gtest/gtest.h>

#include "combat/enemies/EnemyAnimEvent.h"
#include "combat/shield/Shield.h"
#include "content/ShieldPrefab.h"
#include "data/stats/ShieldStatSO.h"
#include "combat/enemies/EnemyWeapon.h"
#include "combat/enemies/ShieldDetection.h"
#include "combat/enemies/EnemyFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"

namespace Tavrin::Plumeward::Testing {
namespace {

using Engine::Rigidbody2D;

// Spawns enemies, advances frames and judges them by what comes out: state, position, the hits a
// shield records and the action names collected in posted. The stat, the level record and the
// event bus belong to the fixture and are shared with the enemies, so a test that needs other
// values sets them before it spawns. Some tests let the clips and physics bring events about,
// while others call TakeDamage, ChangeState or the animation event directly to isolate one rule.
class EnemyLifeTest : public EnemyTest {};

float X(const Enemy* enemy) { return enemy->transform().position().x; }

TEST_F(EnemyLifeTest, AWalkerWalksToTheShieldStopsAndStrikesOncePerAttackOnItsTimer) {
  ShieldStandIn* shield = MakeShield();
  record->curLevelId = 3;  // the level scales the attack interval
  stat.attackSpeedUp = -1;
  Enemy* walker = Spawn("walker", {2, 3, 0});
  EXPECT_EQ(walker->state(), EnemyState::Walk);

  // The walk clip's event lets it move, towards -x.
  EXPECT_FALSE(walker->CanMove());
  // A fresh walker is in Walk but may not move yet; these frames give the clip time to reach its
  // event.
  Step(8);
  EXPECT_TRUE(walker->CanMove());
  const float start = X(walker);
  Step(30);
  EXPECT_LT(X(walker), start - 0.5f);

  ASSERT_TRUE(StepUntil([&] { return walker->state() == EnemyState::Attack; }));
  // The stopping distance is measured from the sensing child, not from the enemy's own origin,
  // which lies elsewhere on the body.
  const float front = walker->gameObject().GetComponentInChildren<ShieldDetection>()->transform().position().x;
  EXPECT_GT(front, kShieldFace) << "stops before the shield";
  EXPECT_LT(front, kShieldFace + kShieldSenseDistance + 0.05f);
  EXPECT_EQ(walker->GetComponent<Rigidbody2D>()->velocity(), (Engine::Vec2{0, 0}));
  EXPECT_TRUE(shield->hits.empty()) << "the blow comes with the attack clip's event";

  StepSeconds(6);
  ASSERT_GE(shield->hits.size(), 3u);
  for (float hit : shield->hits) EXPECT_FLOAT_EQ(hit, stat.RealDamage());
  // Clip, then the level-scaled interval (± 0.05 s), between blows.
  const double period = 0.5 + stat.RealAttackSpeed();
  // Starts at 1 because each blow is timed against the one before. The three frames of slack are
  // there because a blow can only land on a frame.
  for (size_t i = 1; i < shield->times.size(); ++i)
    EXPECT_NEAR(shield->times[i] - shield->times[i - 1], period, 0.05 + 3 * kFrame) << "blow " << i;
  const float atShield = X(walker);
  StepSeconds(2);
  EXPECT_FLOAT_EQ(X(walker), atShield) << "it never walks again";
  // Between blows it waits in Idle, and the moment of this check may fall in either state.
  EXPECT_TRUE(walker->state() == EnemyState::Idle || walker->state() == EnemyState::Attack);
}

TEST_F(EnemyLifeTest, TheBomberBurstsOnTheShieldOnceAndDiesOfIt) {
  ShieldStandIn* shield = MakeShield();
  stat.damage = 80;
  Enemy* bomber = Spawn("bomber", {1, 3, 0});
  // Nothing here calls TakeDamage, so only the bomber's own burst can switch it off. That is also
  // why DIE is posted below without a TAKE_DAMAGE.
  ASSERT_TRUE(StepUntil([&] { return !bomber->gameObject().activeSelf(); }));
  EXPECT_EQ(shield->hits, (std::vector<float>{80}));
  EXPECT_EQ(posted, (std::vector<std::string>{"DIE"}));
  EXPECT_TRUE(bomber->IsDead());
  EXPECT_EQ(bomber->gameObject().layer(), GameLayer::DeadEnemy);
}

// The real shield and battle wall of the gameplay scene, with the real enemies.
TEST_F(EnemyLifeTest, EveryKindWearsDownTheScenesShieldFromWhereItStops) {
  ShieldStatSO shieldStat;
  shieldStat.id = "shield";
  shieldStat.durability = 1000;
  RegisterShieldPrefabs(shieldStat);
  Shield* shield = BuildShield();
  ASSERT_NE(shield, nullptr);
  shield->Init();
  for (std::string_view kind : {"walker", "runner", "brute", "bomber", "knight"}) {
    // One shield serves all the kinds and keeps its wear, so each kind is measured from what the
    // previous one left.
    const float before = shield->durability();
    Enemy* enemy = Spawn(kind, {1, 1.5f, 0});
    ASSERT_TRUE(StepUntil([&] { return shield->durability() < before; })) << kind;
    // Stepping stops at the first drop in durability, so the difference is a single blow.
    EXPECT_FLOAT_EQ(shield->durability(), before - stat.damage) << kind;
    // Switched off so that its further blows are not taken for those of the next kind.
    enemy->gameObject().SetActive(false);
  }
}

TEST_F(EnemyLifeTest, WithoutAShieldAnEnemyReachesTheBattleWallAndEndsTheGame) {
  int gameovers = 0;
  bus->RegisterEvent(GameState::Gameover, ActionEventDispatcher::EventHandler::From([&](const Engine::Payload&) { ++gameovers; }));
  BuildBattleWall();
  Enemy* enemy = Spawn("runner", {-1, 4.5f, 0});
  ASSERT_TRUE(StepUntil([&] { return gameovers > 0; }, 10));
  // Stepping ends on the frame of the first event, so a count of 1 means that it was not posted
  // twice within that frame.
  EXPECT_EQ(gameovers, 1);
  EXPECT_LT(enemy->transform().position().x, -3.5f);
}

TEST_F(EnemyLifeTest, ABlowWithNoShieldInRangeDoesNothingAndTheBomberLives) {
  for (std::string_view kind : {"walker", "bomber"}) {
    Enemy* enemy = Spawn(kind);
    Step(2);
    // The event is called by hand because, with no shield to sense, the enemy would not start an
    // attack whose clip could raise it.
    enemy->GetComponent<EnemyAnimEvent>()->DealWeaponDamage();
    EXPECT_FALSE(enemy->IsDead()) << kind;
    EXPECT_TRUE(enemy->gameObject().activeSelf()) << kind;
  }
  EXPECT_TRUE(posted.empty());
}

TEST_F(EnemyLifeTest, AKillingHitPostsDieBeforeTakeDamageAndLaterHitsAreIgnored) {
  Enemy* enemy = Spawn("walker");
  std::vector<float> left;
  enemy->OnTakeDamge.Add([&](float hp) { left.push_back(hp); });
  int deaths = 0;
  enemy->OnDead.Add([&] { ++deaths; });

  // A hit equal to the hit points kills: 10 - 10 = 0. The listener is given what is left, not the
  // damage dealt.
  enemy->TakeDamage(10);
  EXPECT_EQ(left, (std::vector<float>{0}));
  EXPECT_EQ(posted, (std::vector<std::string>{"DIE", "TAKE_DAMAGE"}));
  EXPECT_FLOAT_EQ(enemy->curHp(), 0);
  EXPECT_FLOAT_EQ(enemy->DamageTaked(), 10);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(enemy->gameObject().activeSelf());

  // A hit on a dead enemy still posts TAKE_DAMAGE, but its hit points stay at 0 rather than
  // falling to -5, and neither listener is called again.
  enemy->TakeDamage(5);
  EXPECT_EQ(left.size(), 1u);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(posted, (std::vector<std::string>{"DIE", "TAKE_DAMAGE", "TAKE_DAMAGE"}));
  EXPECT_FLOAT_EQ(enemy->curHp(), 0);
}

TEST_F(EnemyLifeTest, HitsBelowTheHitPointsOnlyWearThemDown) {
  Enemy* enemy = Spawn("walker");
  enemy->TakeDamage(3.5f);
  enemy->TakeDamage(3.5f);
  // 10 - 3.5 - 3.5 leaves 3.
  EXPECT_FLOAT_EQ(enemy->curHp(), 3);
  EXPECT_EQ(posted, (std::vector<std::string>{"TAKE_DAMAGE", "TAKE_DAMAGE"}));
  EXPECT_EQ(enemy->state(), EnemyState::Walk);
}

TEST_F(EnemyLifeTest, LeavingPlayingSendsAWalkerToIdleAndPlayingAgainSendsItWalking) {
  Enemy* enemy = Spawn("walker");
  Step(10);
  ASSERT_EQ(enemy->state(), EnemyState::Walk);
  // The same enemy goes through both states; each pass ends with it walking again, which is what
  // the next one starts from.
  for (GameState paused : {GameState::Pausing, GameState::Gameover}) {
    GameController::ChangeState(paused);
    Step();
    EXPECT_EQ(enemy->state(), EnemyState::Idle) << Engine::EnumName(paused);
    const float x = X(enemy);
    Step(10);
    EXPECT_FLOAT_EQ(X(enemy), x) << "it stands still while " << Engine::EnumName(paused);
    GameController::ChangeState(GameState::Playing);
    // One frame was enough to stop, but setting off again takes longer because the walk clip's
    // event has to come before it moves.
    Step(10);
    EXPECT_EQ(enemy->state(), EnemyState::Walk);
    EXPECT_LT(X(enemy), x);
  }
}

TEST_F(EnemyLifeTest, NoClipLikeTheStateMeansTheDelayedChangeNeverComes) {
  Enemy* enemy = Spawn("walker");
  // Without its animator the enemy has no clip length to wait for, so nothing is scheduled to end
  // the attack. Three seconds is far more than the half-second clip would need.
  enemy->m_anim.Reset();
  enemy->ChangeState(EnemyState::Attack);
  StepSeconds(3);
  EXPECT_EQ(enemy->state(), EnemyState::Attack);
}

TEST_F(EnemyLifeTest, AStatRecordThatIsNotAnEnemysLoadsNothing) {
  class OtherStat : public Stat {
   public:
    void UpgradeCore() override {}
    bool IsMaxLevel() const override { return true; }
    std::string ToJson() const override { return "{}"; }
  } other;
  Enemy* enemy = Spawn("walker");
  int loads = 0;
  enemy->OnLoadStat.Add([&](const Stat&) { ++loads; });
  // Worn down from 10 to 6 first, so that a load that refilled the hit points would show.
  enemy->TakeDamage(4);
  enemy->m_stat = &other;
  enemy->Init(false);
  EXPECT_EQ(loads, 0);
  EXPECT_FLOAT_EQ(enemy->curHp(), 6) << "hit points stay as they were";
}

}  // namespace
}  // namespace Tavrin::Plumeward::Testing
