#pragma once
// A battlefield for enemy tests: the bus, the game layers, the game Playing, a
// shield stand-in whose face is at x = -3 (as in the gameplay scene), and the
// real enemy prefabs over small stat records the tests control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/enemies/Enemy.h"
#include "combat/guns/IDamageable.h"
#include "content/EnemyPrefabs.h"
#include "content/GameLayers.h"
#include "data/UserDataHandler.h"
#include "data/stats/EnemyStatSO.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "flow/GameController.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionIds.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward::Testing {

// What the enemies hit: records each blow.
class ShieldStandIn : public Engine::Component, public IDamageable {
 public:
  void TakeDamage(float damage) override {
    hits.push_back(damage);
    times.push_back(Engine::Time::time());
  }
  std::vector<float> hits;
  std::vector<double> times;
};

class EnemyTest : public Tavrin::Testing::EngineTest {
 protected:
  static constexpr float kShieldFace = -3.0f;

  void SetUp() override {
    EngineTest::SetUp();
    NameGameLayers();
    GameController::Reset();
    GameController::ChangeState(GameState::Playing);
    Engine::SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    bus = ActionEventDispatcher::ActionEventDispatcher::Ins();
    bus->RegisterEvent(ActionEventDispatcher::EnemyAction::DIE,
                       ActionEventDispatcher::EventHandler::From([this](const Engine::Payload&) { posted.push_back("DIE"); }));
    bus->RegisterEvent(ActionEventDispatcher::EnemyAction::TAKE_DAMAGE,
                       ActionEventDispatcher::EventHandler::From([this](const Engine::Payload& p) {
                         posted.push_back(p.AsObject<Enemy>() ? "TAKE_DAMAGE" : "TAKE_DAMAGE without the enemy");
                       }));
    record = Engine::SceneObject::Create("UserData")->AddComponent<UserDataHandler>();
    stat.id = "walker";
    stat.hp = 10;
    stat.damage = 7;
    stat.damageMissRange = 0;
    stat.moveSpeed = 2;
    stat.attackSpeed = 0.5f;
    stat.minAttackSpeed = 0.2f;
    stat.coinBonusMultier = 2;
  }

  void TearDown() override {
    GameController::Reset();
    EngineTest::TearDown();
  }

  // A static collider on the Shield layer from x -3.6 to the face, covering the lanes.
  ShieldStandIn* MakeShield() {
    Engine::SceneObject* o = Engine::SceneObject::Create("Shield");
    o->SetLayer(GameLayer::Shield);
    o->transform().SetPosition({kShieldFace - 0.3f, 3, 0});
    o->AddComponent<Engine::BoxCollider2D>(Engine::Vec2{0.6f, 5.4f});
    return o->AddComponent<ShieldStandIn>();
  }

  // A copy of the kind's prefab at `at`, spawned as the game controller does.
  Enemy* Spawn(std::string_view kind, Engine::Vec3 at = {0, 3, 0}, Engine::Transform* parent = nullptr) {
    Engine::SceneObject* o = EnemyPrefab(kind, &stat).Instantiate(at, parent);
    Enemy* enemy = o->GetComponent<Enemy>();
    if (o->activeInHierarchy()) enemy->Init(false);
    return enemy;
  }

  // Frames until `done` holds, at most `seconds`; false if it never did.
  template <class Done>
  bool StepUntil(Done done, double seconds = 30) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  ActionEventDispatcher::ActionEventDispatcher* bus = nullptr;
  UserDataHandler* record = nullptr;
  EnemyStatSO stat;
  std::vector<std::string> posted;
};

}  // namespace Tavrin::Plumeward::Testing
