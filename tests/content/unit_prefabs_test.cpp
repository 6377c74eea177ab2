/*
 * Builds the game's gun units, bullets and two effects from the real catalogue and checks them as
 * the pools hand them out. SetUp loads the catalogue, registers the prefabs and then creates the
 * pools, an order that matters because the pools are warmed from the registered prefabs. The tests
 * then spawn units directly or through a Node, step the engine, and look at parts, recoil, hits
 * and sizes. Pools, game state and the event bus are shared by what runs within a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/BoardController.h"
#include "board/GunNumberUI.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/guns/ChickenController.h"
#include "combat/guns/GunBonusReceiver.h"
#include "combat/guns/GunController.h"
#include "combat/guns/GunVisual.h"
#include "combat/guns/IDamageable.h"
#include "combat/guns/Projectile.h"
#include "content/BoardPrefab.h"
#include "content/EffectPrefabs.h"
#include "content/GameLayers.h"
#include "content/UnitPrefabs.h"
#include "data/GameCatalogue.h"
#include "data/assets/AssetFile.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/GameController.h"
#include "foundation/ActionEventDispatcher.h"
#include "pooling/PoolersManager.h"
#include "screens/GlyphText.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::SceneObject;
using Engine::Vec3;

// Plays the enemy's part for a bullet: it keeps the damage of the hits in order, so front() is the
// first one.
struct Target : Engine::Component, IDamageable {
  void TakeDamage(float damage) override { hits.push_back(damage); }
  std::vector<float> hits;
};

// The game's gun list and the pools of its units, bullets and their two
// effects, one starting copy each, over the registered prefabs.
class UnitPrefabTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    NameGameLayers();
    // The state is reached through static calls and not through an object of this fixture, so it
    // is reset here and again in TearDown to keep one test from leaking into the next.
    GameController::Reset();
    GameController::ChangeState(GameState::Playing);
    SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    std::string error;
    catalogue = GameCatalogue::Load(AssetDataDirectory(), error);
    // A fatal check, since the lines below read through the catalogue pointer.
    ASSERT_NE(catalogue, nullptr) << error;
    RegisterEffectPrefabs();
    RegisterUnitPrefabs(catalogue->gunShop);
    // A copy, so that thinning it out leaves the catalogue's own pool table as it was loaded.
    Cistern::PoolersSO table = catalogue->pools;
    for (Cistern::ObjectPooler& pooler : table.objectPoolers) {
      // Keeps ids that start with "board_" or "bullet_" and the two effect pools. A pool called
      // "walker" would be dropped.
      std::erase_if(pooler.pools, [](const Cistern::Pool& pool) {
        return !pool.id.starts_with("board_") && !pool.id.starts_with("bullet_") && pool.id != kBulletHitPool &&
               pool.id != kMuzzleEffectPool;
      });
      for (Cistern::Pool& pool : pooler.pools) pool.startingQuantity = 1;
    }
    // Warnings logged while the pools are being created turn into test failures. ADD_FAILURE does
    // not stop the run, so the captured lines are all reported at once.
    Engine::LogCapture log(Engine::LogLevel::Warning);
    ASSERT_NE(Cistern::PoolersManager::Create(table), nullptr);
    for (const auto& line : log.Lines()) ADD_FAILURE() << "warming the pools: " << line.text;
  }
  void TearDown() override {
    GameController::Reset();
    EngineTest::TearDown();
  }

  SceneObject* Spawn(std::string_view pool) {
    return Cistern::PoolersManager::Ins()->Spawn(Cistern::PoolerTarget::NONE, pool, {});
  }
  Node* BattleNode(Vec3 at) {
    SceneObject* o = SceneObject::Create("Node");
    o->transform().SetPosition(at);
    Node* node = o->AddComponent<Node>();
    // Marks the node as free before the tests have it create an item.
    node->state = NodeState::Empty;
    return node;
  }

  std::unique_ptr<GameCatalogue> catalogue;
};

TEST_F(UnitPrefabTest, EveryGunHasItsUnitAndBullet) {
  // Outlives the loop so that a gun's picture can be compared with those of the guns before it.
  std::set<const Engine::Sprite*> gunLooks;
  const auto& guns = catalogue->gunShop.gunStats;
  for (size_t level = 0; level < guns.size(); ++level) {
    const GunStatSO& stat = guns[level];
    SCOPED_TRACE(stat.id);
    SceneObject* unit = Spawn(stat.poolKey);
    ASSERT_NE(unit, nullptr);
    auto* item = unit->GetComponent<NodeItem>();
    auto* chicken = unit->GetComponent<ChickenController>();
    ASSERT_NE(item, nullptr);
    ASSERT_NE(chicken, nullptr);
    EXPECT_EQ(item->ChickenCtr(), chicken);
    GunController* gun = chicken->gun();
    ASSERT_NE(gun, nullptr);
    // Compares addresses: the unit must point at the catalogue's own record, not at a copy with
    // equal values.
    EXPECT_EQ(gun->Stat(), &stat) << "the record of the gun at its place in the list";
    EXPECT_EQ(chicken->ChickenPreview(), stat.thumb);
    // The bullet pool's key is built from the gun's id, so a gun with id "x" needs a pool
    // "bullet_x" in the table.
    EXPECT_EQ(gun->bulletPoolKey, "bullet_" + stat.id);
    ASSERT_EQ(gun->shootingPoints.size(), 1u);
    EXPECT_NE(gun->GetComponent<GunBonusReceiver>(), nullptr);
    ASSERT_NE(gun->GetComponent<GunVisual>(), nullptr);
    EXPECT_EQ(gun->GetComponent<GunVisual>()->impactEffectPool, "muzzle_vfx");
    // Enemies stand towards +x, so the muzzle must lie more than 0.1 to the right of the unit's
    // own position.
    EXPECT_GT(gun->shootingPoints[0]->transform().position().x, unit->transform().position().x + 0.1f)
        << "the muzzle faces the enemies";

    auto* anim = unit->GetComponent<Engine::Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->HasState(0, "Idle"));
    EXPECT_TRUE(anim->HasState(0, "Shoot"));

    ASSERT_FALSE(item->spriteRenderers.empty());
    for (const auto& sprite : item->spriteRenderers) {
      ASSERT_TRUE(sprite);
      EXPECT_EQ(sprite->sortingLayerName(), "Gameplay");
    }
    const std::vector<int>& orders = item->recordedSortingOrders();
    // The orders must rise strictly, with no ties. That makes the last one the highest, and the
    // number, one above it, is drawn over the whole unit.
    for (size_t i = 1; i < orders.size(); ++i) EXPECT_LT(orders[i - 1], orders[i]);
    ASSERT_TRUE(item->numberGUI);
    EXPECT_EQ(item->numberGUI->sortingOrder(), orders.back() + 1);
    EXPECT_LT(item->numberGUI->sortingOrder(), 10) << "below a carried unit's orders";
    // The last sprite is taken as the gun. insert() reports false in second when an earlier gun
    // already used the same sprite.
    EXPECT_TRUE(gunLooks.insert(item->spriteRenderers.back()->sprite()).second) << "a gun of its own";

    SceneObject* bulletObject = Spawn(gun->bulletPoolKey);
    ASSERT_NE(bulletObject, nullptr);
    auto* bullet = bulletObject->GetComponent<Projectile>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bulletObject->layer(), GameLayer::Bullet);
    // The mask must equal the enemy layer alone; an extra layer in it fails as well.
    EXPECT_EQ(bullet->targetLayer, Engine::LayerMask::Of(GameLayer::Enemy));
    EXPECT_EQ(bullet->bodyHitPool, "hit_vfx");
    EXPECT_GT(bullet->speed, 5);
  }
}

TEST_F(UnitPrefabTest, ShotRecoilsTowardsThePlayerAndTheFlashFacesTheEnemies) {
  const GunStatSO& stat = catalogue->gunShop.gunStats.front();
  Node* node = BattleNode({-5, 3, 0});
  node->CreateItem(0, stat.poolKey);
  ASSERT_NE(node->CurNodeItem(), nullptr);
  GunController* gun = node->CurNodeItem()->ChickenCtr()->gun();
  // Taken before the first step, as the position that the recoil is measured against.
  const float rest = gun->transform().position().x;
  int shots = 0;
  gun->OnShoot.Add([&shots](Engine::Transform*) { ++shots; });
  // Stops at the first shot, so the recoil is read right after the step that fired. The limit of
  // 120 steps ends the loop if the gun stays silent.
  for (int i = 0; i < 120 && shots == 0; ++i) Step();
  ASSERT_EQ(shots, 1);
  // The enemies are on the +x side, so a recoil towards the player lowers x.
  EXPECT_LT(gun->transform().position().x, rest - 0.1f);
  Engine::Transform& point = gun->shootingPoints[0]->transform();
  ASSERT_EQ(point.childCount(), 1) << "the muzzle flash";
  // Lossy scale includes the parents, so a mirrored parent would show up here as a negative x.
  EXPECT_GT(point.GetChild(0)->lossyScale().x, 0) << "drawn along +x";
  StepSeconds(0.5);
  EXPECT_NEAR(gun->transform().position().x, rest, 1e-4f) << "and back at rest";
}

TEST_F(UnitPrefabTest, UnitOnABattleNodeHitsAnEnemyDownItsLane) {
  // The first and the last gun of the list stand for the range between them.
  for (size_t level : {size_t{0}, catalogue->gunShop.gunStats.size() - 1}) {
    const GunStatSO& stat = catalogue->gunShop.gunStats[level];
    SCOPED_TRACE(stat.id);
    Node* node = BattleNode({-5, 3, 0});
    node->CreateItem(static_cast<int>(level), stat.poolKey);
    GunController* gun = node->CurNodeItem()->ChickenCtr()->gun();
    SceneObject* enemy = SceneObject::Create("Enemy");
    enemy->SetLayer(GameLayer::Enemy);
    // The enemy is put at the muzzle's height and not at the node's, so that a level shot meets
    // it.
    enemy->transform().SetPosition({1, gun->shootingPoints[0]->transform().position().y, 0});
    enemy->AddComponent<Engine::BoxCollider2D>(Engine::Vec2{0.8f, 1.2f})->SetIsTrigger(true);
    auto* target = enemy->AddComponent<Target>();
    StepSeconds(2.5);
    ASSERT_FALSE(target->hits.empty());
    // Damage may fall short by the miss range. With damage 10 and range 0.2 the first hit must be
    // at least 8, less a small allowance for rounding.
    EXPECT_GE(target->hits.front(), stat.damage * (1 - stat.damageMissRange) - 1e-3f);
    // The unit and its bullets go back and the enemy goes away before the next gun's turn, so that
    // its hits land on its own target.
    Cistern::PoolersManager::Ins()->RollBackAllToPools();
    Engine::Destroy(enemy);
    Step();
  }
}

// Sizes in world units, next to enemies 0.8 to 1.6 tall. The body's frame is
// the drawn warrior with a margin: he fills about five sixths of its height.
TEST_F(UnitPrefabTest, UnitsFillTheirSlotsWithALevelThatReads) {
  BoardController* board = BuildBoard();
  // The front of the list is expected to be a battle node and the back a reserve node; the asserts
  // below hold that order.
  Node* battle = board->nodeList.front().Get();
  Node* reserve = board->nodeList.back().Get();
  ASSERT_EQ(battle->nodeType, NodeType::Battle);
  ASSERT_EQ(reserve->nodeType, NodeType::Static);
  const auto& guns = catalogue->gunShop.gunStats;
  for (size_t level : {size_t{0}, guns.size() - 1}) {
    SCOPED_TRACE(guns[level].id);
    for (Node* node : {battle, reserve}) {
      // The same two nodes serve both levels, so each is marked free again before it gets its next
      // item.
      node->state = NodeState::Empty;
      node->CreateItem(static_cast<int>(level), guns[level].poolKey);
      NodeItem* item = node->CurNodeItem();
      ASSERT_NE(item, nullptr);
      // Index 1 is taken as the body's sprite, so a new order of the renderers in the prefab
      // changes what is measured here.
      const Engine::Bounds body = item->spriteRenderers[1]->bounds();
      // A frame 1.5 high gives a warrior of 1.25, which fits. The limits allow frames from 1.32 to
      // 1.62.
      const float warrior = body.size().y * 5 / 6;
      EXPECT_GE(warrior, 1.1f) << "too small for its slot";
      EXPECT_LE(warrior, 1.35f) << "taller than a lane leaves room for";
      auto* digits = item->numberGUI->gameObject().GetComponentInChildren<GlyphText>();
      ASSERT_NE(digits, nullptr);
      ASSERT_GT(digits->transform().childCount(), 0);
      // Measures the first glyph of the label and leaves the others out.
      auto* glyph = digits->transform().GetChild(0)->gameObject().GetComponent<Engine::SpriteRenderer>();
      ASSERT_NE(glyph, nullptr);
      EXPECT_GE(glyph->bounds().size().y, 0.3f) << "the level label reads at a glance";
      if (node == battle) {
        // Just for the battle node, since the reserve one does not stand in the first lane.
        const float shotY = item->ChickenCtr()->gun()->shootingPoints[0]->transform().position().y;
        EXPECT_NEAR(shotY, BoardLayout::kLanes.front(), 0.2f) << "shots fly along the lane";
      }
      Cistern::PoolersManager::Ins()->RollBackAllToPools();
    }
  }
}

}  // namespace
}  // namespace Tavrin::Plumeward
