#pragma once
// A small unit and bullet for board and gun tests: the bus, the game layers,
// the game Playing, and pools over test prefabs whose gun shares one stat
// record the test controls. The unit has three sprites of orders 2, 3 and 5,
// a level label, a gun with `shootingPointCount` points and its bonus
// receiver and visual.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GunNumberUI.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/guns/ChickenController.h"
#include "combat/guns/GunBonusReceiver.h"
#include "combat/guns/GunController.h"
#include "combat/guns/GunVisual.h"
#include "combat/guns/IDamageable.h"
#include "combat/guns/Projectile.h"
#include "content/GameLayers.h"
#include "data/stats/GunStatSO.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/GameController.h"
#include "foundation/ActionEventDispatcher.h"
#include "pooling/PoolersManager.h"
#include "screens/GlyphText.h"
#include "support/EngineFixture.h"
#include "support/PoolTables.h"

namespace Tavrin::Plumeward::Testing {

// Counts what it is spawned as: a stand-in for the muzzle and hit effects.
struct SpawnCounter : Engine::Component {
  static inline int enables = 0;
  void OnEnable() override { ++enables; }
};

// A target that records every hit.
class DamageProbe : public Engine::Component, public IDamageable {
 public:
  void TakeDamage(float damage) override { hits.push_back(damage); }
  std::vector<float> hits;
};

class UnitTest : public Tavrin::Testing::EngineTest {
 protected:
  static constexpr const char* kUnitPool = "test_unit";
  static constexpr const char* kBulletPool = "test_bullet";
  static constexpr const char* kMuzzlePool = "test_muzzle";
  static constexpr const char* kHitPool = "test_hit";
  static constexpr const char* kBareObjectPool = "test_bare";

  void SetUp() override {
    EngineTest::SetUp();
    NameGameLayers();
    GameController::Reset();
    GameController::ChangeState(GameState::Playing);
    SpawnCounter::enables = 0;
    Engine::SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    stat.id = "gun";
    stat.numberOfBullets = 1;
    stat.damage = 10;
    stat.damageMissRange = 0;
    stat.fireRate = 1;
    stat.critRate = 0;
    RegisterPrefabs();
  }

  void TearDown() override {
    GameController::Reset();
    EngineTest::TearDown();
  }

  // The pools; call after setting shootingPointCount or bulletSpeed if needed.
  Cistern::PoolersManager* MakePools() {
    return Cistern::PoolersManager::Create(Tavrin::Testing::Table({Tavrin::Testing::Pooler({
        Tavrin::Testing::ProbePool(kUnitPool, 2, "TestUnit"),
        Tavrin::Testing::ProbePool(kBulletPool, 4, "TestBullet"),
        Tavrin::Testing::ProbePool(kMuzzlePool, 2, "TestEffect"),
        Tavrin::Testing::ProbePool(kHitPool, 2, "TestEffect"),
        Tavrin::Testing::ProbePool(kBareObjectPool, 1, "TestEffect"),
    })}));
  }

  Node* MakeNode(NodeType type = NodeType::Battle, Engine::Vec3 at = {-5, 3, 0}) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Node");
    o->transform().SetPosition(at);
    Node* node = o->AddComponent<Node>();
    node->nodeType = type;
    node->state = NodeState::Empty;
    node->spawnPos = {0, 0.2f, 0};
    return node;
  }

  // A unit of gun `id` created on a new node, as the board places one.
  NodeItem* PlaceUnit(int id = 0, NodeType type = NodeType::Battle) {
    Node* node = MakeNode(type);
    node->CreateItem(id, kUnitPool);
    return node->CurNodeItem();
  }

  static GunController* GunOf(NodeItem* item) { return item->ChickenCtr()->gun(); }

  // A target on the Enemy layer: a box `width` wide centred at (x, y).
  DamageProbe* MakeTarget(float x, float width, float y = 3) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Target");
    o->SetLayer(GameLayer::Enemy);
    o->transform().SetPosition({x, y, 0});
    o->AddComponent<Engine::BoxCollider2D>(Engine::Vec2{width, 1});
    return o->AddComponent<DamageProbe>();
  }

  int ActiveBullets() const {
    int active = 0;
    for (const auto& item : Cistern::PoolersManager::Ins()->poolerItems())
      for (const auto& copy : item.pooledObjects)
        if (copy && copy->id == kBulletPool && copy->gameObject().activeSelf()) ++active;
    return active;
  }

  int shootingPointCount = 1;
  float bulletSpeed = 30;
  GunStatSO stat;

 private:
  void RegisterPrefabs() {
    Engine::PrefabLibrary::Register("TestUnit", [this](Engine::SceneObject& root) {
      auto* item = root.AddComponent<NodeItem>();
      auto* unit = root.AddComponent<ChickenController>();
      for (int order : {2, 3, 5}) {
        auto* sprite = Engine::SceneObject::Create("Sprite", &root.transform())->AddComponent<Engine::SpriteRenderer>();
        sprite->sortingOrder = order;
        sprite->SetSortingLayerName("Gameplay");
        item->spriteRenderers.emplace_back(sprite);
      }
      Engine::SceneObject* label = Engine::SceneObject::Create("Label", &root.transform());
      auto* number = label->AddComponent<GunNumberUI>();
      number->canvas = label->AddComponent<Engine::SpriteRenderer>();
      number->m_numberTxt = Engine::SceneObject::Create("Digits", &label->transform())->AddComponent<GlyphText>();
      item->numberGUI = number;
      Engine::SceneObject* gunObject = Engine::SceneObject::Create("Gun", &root.transform());
      gunObject->transform().SetLocalPosition({0.3f, 0, 0});
      auto* gun = gunObject->AddComponent<GunController>();
      gun->m_stat = &stat;
      gun->bulletPoolKey = kBulletPool;
      for (int i = 0; i < shootingPointCount; ++i) {
        Engine::SceneObject* point = Engine::SceneObject::Create("ShootingPoint", &gunObject->transform());
        point->transform().SetLocalPosition({0.4f, 0.1f * static_cast<float>(i), 0});
        gun->shootingPoints.emplace_back(point);
      }
      gunObject->AddComponent<GunBonusReceiver>();
      gunObject->AddComponent<GunVisual>()->impactEffectPool = kMuzzlePool;
      unit->gunController = gun;
    });
    Engine::PrefabLibrary::Register("TestBullet", [this](Engine::SceneObject& root) {
      root.SetLayer(GameLayer::Bullet);
      // Like the game's bullets: a small trigger on a kinematic body, so the
      // play-area limit sees it leave.
      root.AddComponent<Engine::Rigidbody2D>(Engine::RigidbodyType2D::Kinematic);
      root.AddComponent<Engine::CircleCollider2D>(0.05f)->SetIsTrigger(true);
      auto* bullet = root.AddComponent<Projectile>();
      bullet->targetLayer = Engine::LayerMask::Of(GameLayer::Enemy);
      bullet->speed = bulletSpeed;
      bullet->bodyHitPool = kHitPool;
    });
    Engine::PrefabLibrary::Register("TestEffect", [](Engine::SceneObject& root) { root.AddComponent<SpawnCounter>(); });
  }
};

}  // namespace Tavrin::Plumeward::Testing
