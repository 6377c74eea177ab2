/*
 * Checks that the battle wall posts Gameover when an enemy enters its zone and stays silent for
 * other bodies. SetUp registers a counting handler on the bus and builds the wall; WalkIn then
 * moves a tagged body into the zone, and the tests compare the count.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/GameLayers.h"
#include "content/ShieldPrefab.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "flow/GameState.h"
#include "foundation/ActionEventDispatcher.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::BoxCollider2D;
using Engine::SceneObject;

class BattleWallTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    NameGameLayers();
    auto* bus = SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    bus->RegisterEvent(GameState::Gameover,
                       ActionEventDispatcher::EventHandler::From([this](const Engine::Payload&) { ++gameovers; }));
    BuildBattleWall();
  }

  // A body on a lane walking past the shield into the wall's zone.
  void WalkIn(std::string_view tag, int layer, float laneY = 3) {
    SceneObject* body = SceneObject::Create("Walker");
    body->SetTag(std::string(tag));
    body->SetLayer(layer);
    body->transform().SetLocalPosition({-2.5f, laneY, 0});
    body->AddComponent<BoxCollider2D>(Engine::Vec2{0.5f, 1});
    // The body first stands outside the zone for two frames, so the move that follows is a real
    // entry and not a spawn inside the wall.
    Step(2);
    body->transform().SetLocalPosition({-3.9f, laneY, 0});
    Step(2);
  }

  int gameovers = 0;
};

TEST_F(BattleWallTest, AnEnemyReachingTheWallOnAnyLaneLosesTheLevel) {
  // The handler only counts and does not end play, so each of the three walkers adds one.
  for (float lane : {1.5f, 3.0f, 4.5f}) WalkIn(GameTag::Enemy, GameLayer::Enemy, lane);
  EXPECT_EQ(gameovers, 3);
}

TEST_F(BattleWallTest, NothingButAnEnemyEndsTheLevelThere) {
  WalkIn(GameTag::Shield, GameLayer::Shield);
  WalkIn("", GameLayer::Bullet);
  WalkIn("", GameLayer::Enemy);  // an enemy's layer without its tag
  EXPECT_EQ(gameovers, 0);
}

}  // namespace
}  // namespace Tavrin::Plumeward
