/*
 * Builds the board prefab and checks where its slots stand, that a ray picks the right one, and
 * that the two kinds of slot differ in shape. Slot positions are compared with the layout
 * constants of the board and the shield, so moving the wall or a lane can fail tests here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/BoardController.h"
#include "board/Node.h"
#include "content/BoardPrefab.h"
#include "content/GameLayers.h"
#include "content/ShieldPrefab.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Vec2;
using Engine::Vec3;

class BoardPrefabTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Layers are named before the board that uses them is built.
    NameGameLayers();
    board = BuildBoard();
    for (const auto& ref : board->nodeList) nodes.push_back(ref.Get());
    Step();
    // Brings the colliders to their objects' final positions; without it the raycasts could work
    // from outdated ones.
    Engine::Physics2D::SyncTransforms();
  }
  // The collider's size is combined with world positions in the checks below, which therefore take
  // the slots to be unscaled.
  static Vec2 Size(const Node& node) { return node.GetComponent<Engine::BoxCollider2D>()->size(); }
  static Vec3 At(const Node& node) { return node.transform().position(); }

  BoardController* board = nullptr;
  std::vector<Node*> nodes;
};

TEST_F(BoardPrefabTest, BattleSlotsStandInTheLanesBehindTheWallAndReserveSlotsBelow) {
  // Has to hold before the loop, since a missing slot would otherwise go unnoticed there.
  ASSERT_EQ(nodes.size(), static_cast<size_t>(BoardLayout::kBattleSlots + BoardLayout::kReserveSlots));
  int battle = 0;
  for (const Node* node : nodes) {
    ASSERT_NE(node, nullptr);
    const Vec3 at = At(*node);
    const Vec2 half = Size(*node) * 0.5f;
    EXPECT_GE(at.x - half.x, -5.4f) << "inside the view";
    EXPECT_LE(at.x + half.x, 5.4f);
    EXPECT_GE(at.y - half.y, -9.6f);
    if (node->nodeType == NodeType::Battle) {
      ++battle;
      const float wallLeft = ShieldLayout::kBattleWallCentre.x - ShieldLayout::kBattleWallSize.x / 2;
      EXPECT_LE(at.x + half.x, wallLeft) << "behind the battle wall";
      bool inLane = false;
      // Lanes are matched within a small tolerance, as the height may have passed through float
      // arithmetic in the transforms.
      for (float lane : BoardLayout::kLanes) inLane |= std::abs(at.y - lane) < 1e-4f;
      EXPECT_TRUE(inLane) << "y " << at.y;
    } else {
      EXPECT_LT(at.y + half.y, -0.5f) << "the lower half";
    }
    EXPECT_EQ(node->gameObject().layer(), GameLayer::Board);
    EXPECT_EQ(node->state, NodeState::Empty);
  }
  EXPECT_EQ(battle, BoardLayout::kBattleSlots);
  EXPECT_EQ(board->rayLayer, Engine::LayerMask::Of(GameLayer::Board));
}

TEST_F(BoardPrefabTest, EverySlotIsPickedAtItsCentreAndNoTwoOverlap) {
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Vec3 at = At(*nodes[i]);
    // A zero direction turns the ray into a test of the single point at the slot's centre. The
    // mask limits it to the board's layer, as in play.
    const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast({at.x, at.y}, {0, 0}, 0.1f, board->rayLayer);
    ASSERT_TRUE(hit) << "slot " << i;
    EXPECT_EQ(hit.collider->GetComponent<Node>(), nodes[i]);
    for (size_t j = i + 1; j < nodes.size(); ++j) {
      const Vec3 d = At(*nodes[j]) - at;
      const Vec2 reach = (Size(*nodes[i]) + Size(*nodes[j])) * 0.5f;
      // Two boxes are apart if their centres differ by at least half the summed sizes on either
      // axis. For two slots of width 1 that reach is 1, so neighbours exactly 1 apart touch
      // without overlapping; the tolerance absorbs rounding.
      EXPECT_TRUE(std::abs(d.x) >= reach.x - 1e-4f || std::abs(d.y) >= reach.y - 1e-4f) << i << " and " << j;
    }
  }
}

TEST_F(BoardPrefabTest, BattleAndReserveTilesLookDifferentBeyondColour) {
  const Engine::Sprite* battle = nullptr;
  const Engine::Sprite* reserve = nullptr;
  for (const Node* node : nodes) {
    const auto* tile = node->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(tile, nullptr);
    // The line below keeps the last sprite seen of each kind, so the proportions are measured on
    // one tile per kind.
    EXPECT_EQ(tile->sortingLayerName(), "Gameplay");
    (node->nodeType == NodeType::Battle ? battle : reserve) = tile->sprite();
  }
  ASSERT_NE(battle, nullptr);
  ASSERT_NE(reserve, nullptr);
  const Vec2 b = battle->WorldSize(), r = reserve->WorldSize();
  EXPECT_GT(b.y / b.x, 1.5f) << "a narrow step along the lane";
  EXPECT_NEAR(r.y / r.x, 1, 0.01f) << "a square pad";
  ASSERT_TRUE(board->selectionMarker);
  // Nothing is selected on a new board, so the marker exists but starts hidden.
  EXPECT_FALSE(board->selectionMarker->activeSelf());
}

}  // namespace
}  // namespace Tavrin::Plumeward
