#include <gtest/gtest.h>

#include <string>

#include "board/BattleWall.h"
#include "content/GameLayers.h"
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
    SceneObject* wall = SceneObject::Create("Battle Wall");
    wall->SetLayer(GameLayer::Wall);
    wall->transform().SetLocalPosition({-4, 3, 0});
    wall->AddComponent<BoxCollider2D>(Engine::Vec2{0.4f, 6})->SetIsTrigger(true);
    wall->AddComponent<BattleWall>();
  }

  // A body walking from the lane into the wall's zone.
  void WalkIn(std::string_view tag, int layer) {
    SceneObject* body = SceneObject::Create("Walker");
    body->SetTag(std::string(tag));
    body->SetLayer(layer);
    body->transform().SetLocalPosition({-2, 3, 0});
    body->AddComponent<BoxCollider2D>(Engine::Vec2{0.6f, 1});
    Step(2);
    body->transform().SetLocalPosition({-4, 3, 0});
    Step(2);
  }

  int gameovers = 0;
};

TEST_F(BattleWallTest, AnEnemyReachingTheWallLosesTheLevel) {
  WalkIn(GameTag::Enemy, GameLayer::Enemy);
  EXPECT_EQ(gameovers, 1);
}

TEST_F(BattleWallTest, NothingButAnEnemyEndsTheLevelThere) {
  WalkIn(GameTag::Shield, GameLayer::Shield);
  WalkIn("", GameLayer::Bullet);
  WalkIn("", GameLayer::Enemy);  // an enemy's layer without its tag
  EXPECT_EQ(gameovers, 0);
}

}  // namespace
}  // namespace Tavrin::Plumeward
