/*
 * Drives a pooled unit's gun frame by frame and checks when it fires, how much damage it deals and
 * what its visual does. The timing tests set the shared stat record, build the pools, place a unit
 * on a node and attach a listener that appends each raised bullet to `shots`; stepping then fills
 * that list, and burst sizes and gaps are read from it. Burst settings are made before the unit is
 * placed, so its first burst already follows them. The damage tests leave the clock alone and call
 * GetRealDamage on a placed unit's gun.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/guns/UnitFixture.h"
#include "engine/random/Random.h"
#include "foundation/ActionIds.h"
#include "foundation/InterfaceSlot.h"
#include "progression/IBoosterQuery.h"

namespace Tavrin::Plumeward {
namespace {

// The boosters a test says are running.
class BoosterStandIn : public Engine::Component, public IBoosterQuery {
 public:
  // Each flag answers for its own booster type only; a type other than these two reads as not
  // running.
  bool IsBoosterActive(BoosterType type) const override {
    return (type == BoosterType::DOUBLE_GUN_FIRE_RATE && fireRate) || (type == BoosterType::DOUBLE_GUN_DAMAGE && damage);
  }
  bool fireRate = false;
  bool damage = false;
};

// Holds a picked-up unit as the board does: stops it every frame, after the
// units' own updates (the board is made after the pooled units).
struct Carrier : Engine::Component {
  Engine::Ref<ChickenController> unit;
  void Update() override {
    if (ChickenController* held = unit.Get()) held->StopShoot();
  }
};

struct Shot {
  double time;
  Engine::Transform* point;
};

class GunTest : public Testing::UnitTest {
 protected:
  // Records every bullet the gun raises, with its time and point.
  void Listen(GunController* gun) {
    // This listener is added beside the one the gun's visual registers, so it does not replace the
    // muzzle flash.
    gun->OnShoot.Add([this](Engine::Transform* point) { shots.push_back({Engine::Time::time(), point}); });
  }
  // Start times of bursts: shots more than `gap` after the previous one.
  std::vector<double> BurstStarts(double gap = 0.3) const {
    std::vector<double> starts;
    // The first shot counts as a start through i == 0, which also keeps shots[i - 1] in range.
    // With a gap of 0.3, shots at 1.0, 1.1 and 2.1 give starts at 1.0 and 2.1; no shots give an
    // empty list.
    for (size_t i = 0; i < shots.size(); ++i)
      if (i == 0 || shots[i].time - shots[i - 1].time > gap) starts.push_back(shots[i].time);
    return starts;
  }
  // Frames until the gun has raised `count` bullets, at most `seconds`.
  bool StepUntilShots(size_t count, double seconds = 5) {
    // The count is checked between whole frames, so a frame that raises several bullets can leave
    // more than `count` in the list. If enough are already there, no frame is stepped.
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && shots.size() < count; ++i) Step();
    return shots.size() >= count;
  }
  // No frame runs between placing and listening, so the unit's first shot cannot be missed.
  NodeItem* PlaceListened(NodeType type = NodeType::Battle) {
    NodeItem* item = PlaceUnit(0, type);
    Listen(GunOf(item));
    return item;
  }

  std::vector<Shot> shots;
};

TEST_F(GunTest, BurstFiresEveryPointPerShotWithTheShotsSpacedApart) {
  shootingPointCount = 2;
  stat.numberOfBullets = 3;
  stat.fireRate = 5;  // one burst in view
  MakePools();
  NodeItem* item = PlaceListened();
  GunController* gun = GunOf(item);
  StepSeconds(2);

  ASSERT_EQ(shots.size(), 6u) << "3 bullets x 2 points";
  // Shots come in pairs, one per shooting point, so even indexes belong to point 0 and odd ones to
  // point 1.
  for (size_t i = 0; i < shots.size(); i += 2) {
    EXPECT_EQ(shots[i].time, shots[i + 1].time) << "the two points fire together";
    EXPECT_EQ(shots[i].point, &gun->shootingPoints[0]->transform());
    EXPECT_EQ(shots[i + 1].point, &gun->shootingPoints[1]->transform());
  }
  // Comparing with the shot two places back measures one point against itself, from one bullet of
  // the burst to the next. The upper bound has a frame to spare because a wait can only end on a
  // frame.
  for (size_t i = 2; i < shots.size(); i += 2) {
    const double gap = shots[i].time - shots[i - 2].time;
    EXPECT_GE(gap, 0.08 - 1e-6);
    EXPECT_LE(gap, 0.2 + kFrame + 1e-6);
  }
  EXPECT_EQ(ActiveBullets(), 6) << "each shot a bullet from the pool, none hit anything";
  EXPECT_FALSE(gun->IsShooting());
  EXPECT_EQ(item->ChickenCtr()->state(), ChickenState::Idle) << "back to Idle once the burst ended";
}

TEST_F(GunTest, UnitIsInShootWhileItsBurstRuns) {
  stat.numberOfBullets = 4;
  MakePools();
  NodeItem* item = PlaceListened();
  // After the first of four bullets three are still to come, so one frame later the burst cannot
  // be over.
  ASSERT_TRUE(StepUntilShots(1));
  Step();
  EXPECT_EQ(item->ChickenCtr()->state(), ChickenState::Shoot);
}

struct IntervalCase {
  bool booster;
  double interval;
};

class FireInterval : public GunTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(FireInterval, MeasuredFromBurstStartToBurstStart) {
  auto* boosters = Engine::SceneObject::Create("Boosters")->AddComponent<BoosterStandIn>();
  boosters->fireRate = GetParam().booster;
  // The slot is filled before the unit exists, so even the first interval is measured with the
  // booster as the case sets it.
  InterfaceSlot<IBoosterQuery>::Fill(boosters);
  MakePools();
  PlaceListened();
  StepSeconds(6.2);

  // With one bullet per burst every shot is a start. The threshold is lowered to 0.25 to stay
  // below the shortest gap allowed with the booster, 0.5 - 0.05 - 0.12 = 0.33.
  const std::vector<double> starts = BurstStarts(0.25);
  ASSERT_GE(starts.size(), 5u);
  for (size_t i = 1; i < starts.size(); ++i) {
    // The countdown may end just after a frame, and the next burst waits for
    // its first shot's 0.08..0.2 s: the gap is the interval +-0.05 jitter,
    // with the first-shot delays of the two bursts on either side.
    const double gap = starts[i] - starts[i - 1];
    // 0.12 is 0.2 - 0.08, the most by which two first-shot delays can differ. For an interval of
    // 1.0 the floor is therefore 0.83.
    EXPECT_GE(gap, GetParam().interval - 0.05 - 0.12 - 1e-6) << "burst " << i;
    EXPECT_LE(gap, GetParam().interval + 0.05 + 0.12 + 2 * kFrame + 1e-6) << "burst " << i;
  }
  // Last minus first is the sum of all gaps, so the first-shot delays of the bursts in between
  // cancel out. That allows a tighter check than the single gaps. The half frame is the average
  // lateness of a countdown that can only end on a frame.
  const double mean = (starts.back() - starts.front()) / static_cast<double>(starts.size() - 1);
  EXPECT_NEAR(mean, GetParam().interval + kFrame / 2, 0.08);
  InterfaceSlot<IBoosterQuery>::Clear(boosters);
}

INSTANTIATE_TEST_SUITE_P(Booster, FireInterval,
                         ::testing::Values(IntervalCase{false, 1.0}, IntervalCase{true, 0.5}),
                         [](const auto& info) { return info.param.booster ? "DoubleFireRate" : "Plain"; });

struct SilentCase {
  const char* name;
  NodeType node;
  GameState state;
};

class NeverFires : public GunTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(NeverFires, OffTheBattleRowOrOutOfPlay) {
  MakePools();
  // The fixture has already set Playing, so the state is reset first. The reset itself leaves
  // Starting, which is why that case makes no change.
  GameController::Reset();
  if (GetParam().state != GameState::Starting) GameController::ChangeState(GetParam().state);
  NodeItem* item = PlaceListened(GetParam().node);
  StepSeconds(3);
  EXPECT_TRUE(shots.empty());
  EXPECT_EQ(ActiveBullets(), 0);
  EXPECT_EQ(item->ChickenCtr()->state(), ChickenState::Idle);
}

INSTANTIATE_TEST_SUITE_P(Cases, NeverFires,
                         ::testing::Values(SilentCase{"StaticNode", NodeType::Static, GameState::Playing},
                                           SilentCase{"Starting", NodeType::Battle, GameState::Starting},
                                           SilentCase{"Pausing", NodeType::Battle, GameState::Pausing},
                                           SilentCase{"Gameover", NodeType::Battle, GameState::Gameover},
                                           SilentCase{"Completed", NodeType::Battle, GameState::Completed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunTest, PlayStoppingMidCountdownHoldsTheNextBurst) {
  MakePools();
  PlaceListened();
  // The single bullet of the burst is out, so the countdown of about 1 s is running when play
  // stops; three seconds would otherwise bring more shots.
  ASSERT_TRUE(StepUntilShots(1));
  GameController::ChangeState(GameState::Pausing);
  StepSeconds(3);
  EXPECT_EQ(shots.size(), 1u);
}

TEST_F(GunTest, PickedUpMidBurstStopsAndResumesTheCountdownWhenPutDown) {
  stat.numberOfBullets = 5;
  stat.fireRate = 2;
  MakePools();
  NodeItem* item = PlaceListened();
  GunController* gun = GunOf(item);
  ASSERT_TRUE(StepUntilShots(2));
  item->node()->ItemGrabbed();
  // Read before another frame runs, so it is the exact value the countdown must still have after
  // three seconds in hand.
  const float leftAtPickUp = gun->curFireRate();
  auto* carrier = Engine::SceneObject::Create("Board")->AddComponent<Carrier>();
  carrier->unit = item->ChickenCtr();
  StepSeconds(3);
  EXPECT_EQ(shots.size(), 2u) << "the burst ended at the pick-up";
  EXPECT_TRUE(gun->IsShooted()) << "the countdown is kept";
  EXPECT_EQ(gun->curFireRate(), leftAtPickUp) << "and stands still while the unit is held";
  EXPECT_FALSE(gun->IsShooting());
  EXPECT_EQ(item->ChickenCtr()->state(), ChickenState::Idle);

  // The carrier has to stop first, or its StopShoot would go on cancelling the gun every frame
  // after the unit is put down.
  carrier->SetEnabled(false);
  Node* battle = MakeNode();
  battle->UpdateNode(item);
  item->ChickenCtr()->BackToShoot();
  const double putDown = Engine::Time::time();
  ASSERT_TRUE(StepUntilShots(3));
  // What was left of the countdown, then the first shot's 0.08..0.2 s.
  const double resumed = shots[2].time - putDown;
  EXPECT_GE(resumed, leftAtPickUp + 0.08 - kFrame);
  EXPECT_LE(resumed, leftAtPickUp + 0.2 + 2 * kFrame);
}

TEST_F(GunTest, CountdownSurvivesTheTripBackToThePool) {
  MakePools();
  NodeItem* item = PlaceListened();
  ASSERT_TRUE(StepUntilShots(1));
  StepSeconds(0.4);
  item->BackToPool();
  Node* node = MakeNode();
  node->CreateItem(0, kUnitPool);
  // The checks below make sense only for the same copy: its gun keeps both the countdown and the
  // test's listener.
  ASSERT_EQ(node->CurNodeItem(), item);
  const double placed = Engine::Time::time();
  EXPECT_TRUE(GunOf(item)->IsShooted());
  ASSERT_TRUE(StepUntilShots(2));
  // A full fireRate (no jitter) counted from the new placement, then the first shot's delay.
  EXPECT_GE(shots[1].time - placed, 1.0 + 0.08 - 1e-6);
  EXPECT_LE(shots[1].time - placed, 1.0 + 0.2 + 3 * kFrame);
}

TEST_F(GunTest, UnitSwitchedOffMidBurstFiresAgainWhenHandedOut) {
  stat.numberOfBullets = 4;
  MakePools();
  NodeItem* item = PlaceListened();
  ASSERT_TRUE(StepUntilShots(1));
  // Sent back by something other than the board (a replay rolls every copy back).
  item->gameObject().SetActive(false);
  Node* node = MakeNode();
  node->CreateItem(0, kUnitPool);
  ASSERT_EQ(node->CurNodeItem(), item);
  // Bullets from before the switch-off stay in the list, so only growth past this count proves a
  // new burst.
  const size_t before = shots.size();
  StepSeconds(3);
  EXPECT_GT(shots.size(), before) << "the unit must not wait for a burst that ended with its object";
}

TEST_F(GunTest, CritTableByDraw) {
  MakePools();
  GunController* gun = GunOf(PlaceUnit());
  // This seed's first draw is exactly 0.
  constexpr uint64_t kZeroDrawSeed = 3054910;
  Engine::Random::InitState(kZeroDrawSeed);
  ASSERT_EQ(Engine::Random::Value(), 0.0f);

  stat.critRate = 0;
  // Seeded again because the check above used up the first draw. The gun now draws that same 0,
  // and 0 <= 0 makes it a crit: 10 doubled to 20.
  Engine::Random::InitState(kZeroDrawSeed);
  EXPECT_EQ(gun->GetRealDamage(), 20) << "a draw of 0 is at most a crit rate of 0";
  Engine::Random::InitState(7);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(gun->GetRealDamage(), 10);
  stat.critRate = 1;
  for (int i = 0; i < 200; ++i) ASSERT_EQ(gun->GetRealDamage(), 20);
}

TEST_F(GunTest, DamageDoublesBaseBeforeTheSkillBonusAndMissesTakeTheirShare) {
  auto* boosters = Engine::SceneObject::Create("Boosters")->AddComponent<BoosterStandIn>();
  boosters->damage = true;
  InterfaceSlot<IBoosterQuery>::Fill(boosters);
  MakePools();
  GunController* gun = GunOf(PlaceUnit());
  // The booster turns the base of 10 into 20 and a crit doubles that to 40. Without the crit, a
  // miss range of 0.5 takes off up to half of the 20, hence the bounds 10 and 20 below.
  EXPECT_EQ(gun->GetRealDamage(), 20);
  stat.critRate = 1;
  EXPECT_EQ(gun->GetRealDamage(), 40);
  stat.critRate = 0;
  stat.damageMissRange = 0.5f;
  for (int i = 0; i < 100; ++i) {
    const float damage = gun->GetRealDamage();
    ASSERT_GE(damage, 10);
    ASSERT_LE(damage, 20);
  }
  InterfaceSlot<IBoosterQuery>::Clear(boosters);
}

TEST_F(GunTest, UpgradeReloadsOnlyUnitsOfThatGun) {
  MakePools();
  GunController* gun0 = GunOf(PlaceUnit(0));
  GunController* gun2 = GunOf(PlaceUnit(2));
  stat.damage = 30;
  ActionEventDispatcher::ActionEventDispatcher::Ins()->PostEvent(ActionEventDispatcher::GameplayAction::UPGRADE_GUN,
                                                                 Engine::Payload(2));
  // Both guns share one stat record, yet this one still has 10: curDamage is a loaded copy,
  // refreshed only by an event whose payload is the gun's own id.
  EXPECT_EQ(gun0->curDamage(), 10);
  EXPECT_EQ(gun2->curDamage(), 30);
}

TEST_F(GunTest, OneMuzzleFlashPerBulletHoweverOftenTheUnitWasEnabled) {
  MakePools();
  NodeItem* item = PlaceUnit();
  Listen(GunOf(item));
  // If each enable added the visual's listener again, the one shot below would spawn several
  // flashes.
  for (int i = 0; i < 6; ++i) {
    item->gameObject().SetActive(false);
    item->gameObject().SetActive(true);
  }
  ASSERT_TRUE(StepUntilShots(1));
  EXPECT_EQ(Testing::SpawnCounter::enables, 1);
  EXPECT_EQ(GunOf(item)->OnShoot.Count(), 2u) << "the visual's listener and the test's";
}

TEST_F(GunTest, MuzzleFlashSitsOnTheShootingPointAndTheGunKicks) {
  MakePools();
  NodeItem* item = PlaceUnit();
  GunController* gun = GunOf(item);
  auto* visual = gun->GetComponent<GunVisual>();
  Listen(gun);
  ASSERT_TRUE(StepUntilShots(1));
  Engine::Transform& point = gun->shootingPoints[0]->transform();
  ASSERT_EQ(point.childCount(), 1);
  EXPECT_EQ(point.GetChild(0)->localPosition(), Engine::Vec3{});
  EXPECT_EQ(point.GetChild(0)->localScale(), (Engine::Vec3{0.4f, 0.4f, 0.4f}));
  const Engine::Vec3 kicked = gun->transform().localPosition();
  EXPECT_NEAR(kicked.x - visual->startPosition().x, 0.15f, 1e-5f) << "the shot came after this frame's glide";
  // A kick of 0.15 at 1.5 units per second is gone after 0.1 s, and the next shot is about a
  // second away, so the gun is at rest when checked.
  StepSeconds(0.2);
  EXPECT_EQ(gun->transform().localPosition(), visual->startPosition()) << "back at rest at 1.5 units per second";
}

}  // namespace
}  // namespace Tavrin::Plumeward
