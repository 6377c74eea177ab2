#pragma once
// A board over the kept managers (bus, player record on a memory store,
// catalogue with a gun list the test sizes), the standard portrait camera and
// scripted pointer input given in world units. Units are a tiny prefab per gun
// (a NodeItem and a ChickenController, with a gun on request) in pools keyed
// "board_unit_<id>".
// What the bus carries is recorded in `posted`.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoardController.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/guns/ChickenController.h"
#include "combat/guns/GunController.h"
#include "content/GameLayers.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "data/stats/GunShopSO.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/GameController.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionIds.h"
#include "pooling/PoolersManager.h"
#include "support/EngineFixture.h"
#include "support/PoolTables.h"

namespace Tavrin::Plumeward::Testing {

class BoardTest : public Tavrin::Testing::EngineTest {
 protected:
  using GameplayAction = ActionEventDispatcher::GameplayAction;

  void SetUp() override {
    EngineTest::SetUp();
    Engine::PlayerPrefs::SetStore(nullptr);
    NameGameLayers();
    GameController::Reset();
    Engine::Screen::SetSize(1080, 1920);
    input = std::make_unique<Engine::InputService>(*app, script);
    Engine::SceneObject* cam = Engine::SceneObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Engine::Camera>();
    camera->orthographicSize = 9.6f;
  }

  void TearDown() override {
    input.reset();
    EngineTest::TearDown();
    Engine::PlayerPrefs::SetStore(nullptr);
    GameController::Reset();
  }

  static std::string PoolKey(int id) { return "board_unit_" + std::to_string(id); }

  // The managers over `gunCount` guns priced 10, 20, 40, ... (only gun 0
  // unlocked, as on a first run), then the board over `nodePlaces` at level `level`.
  void StartLevel(int gunCount, std::vector<Engine::Vec3> nodePlaces, int level = 0) {
    guns.gunStats.clear();
    std::vector<Cistern::Pool> pools;
    for (int id = 0; id < gunCount; ++id) {
      GunStatSO gun;
      gun.id = "gun" + std::to_string(id);
      gun.thumb = "thumb" + std::to_string(id);
      gun.poolKey = PoolKey(id);
      gun.buyingPrice = 10 << id;
      gun.buyingPriceUp = 5;
      gun.maxLevel = 5;
      gun.numberOfBullets = 1;
      gun.damage = 10;
      gun.fireRate = 1;
      gun.upgradePrice = 20;
      guns.gunStats.push_back(gun);
      const std::string prefab = "BoardTestUnit" + std::to_string(id);
      Engine::PrefabLibrary::Register(prefab, [this, id](Engine::SceneObject& root) {
        auto* item = root.AddComponent<NodeItem>();
        auto* unit = root.AddComponent<ChickenController>();
        if (unitsHoldGuns) {
          auto* gun = Engine::SceneObject::Create("Gun", &root.transform())->AddComponent<GunController>();
          gun->m_stat = &guns.gunStats[static_cast<size_t>(id)];
          unit->gunController = gun;
        }
        auto* sprite = Engine::SceneObject::Create("Body", &root.transform())->AddComponent<Engine::SpriteRenderer>();
        sprite->SetSortingLayerName("Gameplay");
        item->spriteRenderers.emplace_back(sprite);
      });
      pools.push_back(Tavrin::Testing::ProbePool(PoolKey(id), 2, prefab));
    }
    Cistern::PoolersManager::Create(Tavrin::Testing::Table({Tavrin::Testing::Pooler(pools)}));
    bus = Engine::SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    for (GameplayAction id : {GameplayAction::GUN_MERGED, GameplayAction::GUN_UNLOCKED, GameplayAction::BUY_GUN,
                              GameplayAction::UPDATE_COIN, GameplayAction::AUTO_SPAWN_GUN_DONE})
      bus->RegisterEvent(id, ActionEventDispatcher::EventHandler::From(
                                 [this, id](const Engine::Payload&) { posted.push_back(Engine::EnumName(id)); }));
    record = Engine::SceneObject::Create("UserData")->AddComponent<UserDataHandler>();
    data = Engine::SceneObject::Create("DataGroup")->AddComponent<DataGroup>();
    data->gunShopData = &guns;
    data->skillShopData = &skills;
    Step();
    record->curLevelId = level;
    Engine::SceneObject* root = Engine::SceneObject::Create("Board");
    for (Engine::Vec3 at : nodePlaces) {
      Engine::SceneObject* o = Engine::SceneObject::Create("Node", &root->transform());
      o->SetLayer(GameLayer::Board);
      o->transform().SetPosition(at);
      o->AddComponent<Engine::BoxCollider2D>(Engine::Vec2{0.8f, 0.8f});
      Node* node = o->AddComponent<Node>();
      node->state = NodeState::Empty;
      node->spawnPos = {0, 0.2f, 0};
      nodes.push_back(node);
    }
    board = root->AddComponent<BoardController>();
    for (Node* node : nodes) board->nodeList.emplace_back(node);
    board->rayLayer = Engine::LayerMask::Of(GameLayer::Board);
    Step();
  }

  // Four slots in a row, well apart: x -3, -1.5, 0, 1.5 at y 0.
  static std::vector<Engine::Vec3> Row(int count = 4) {
    std::vector<Engine::Vec3> places;
    for (int i = 0; i < count; ++i) places.push_back({-3 + 1.5f * static_cast<float>(i), 0, 0});
    return places;
  }

  // Empties every slot (the opening units back to their pools), then puts
  // units of the given ids on the first slots in order; -1 leaves one empty.
  void Arrange(std::vector<int> ids) {
    for (Node* node : nodes) {
      if (node->state == NodeState::Full && node->CurNodeItem()) node->CurNodeItem()->BackToPool();
      node->state = NodeState::Empty;
    }
    for (size_t i = 0; i < ids.size(); ++i)
      if (ids[i] >= 0) nodes[i]->CreateItem(ids[i], PoolKey(ids[i]));
    posted.clear();
  }

  // The id on slot `i`, or -1 when it is empty.
  int IdOn(size_t i) const {
    const Node* node = nodes[i];
    return node->state == NodeState::Full && node->CurNodeItem() ? node->CurNodeItem()->Id() : -1;
  }
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (size_t i = 0; i < nodes.size(); ++i) ids.push_back(IdOn(i));
    return ids;
  }
  // The unit standing on slot `i`: on the node, recorded by it, at its spawn
  // place (lifted while a tap has it selected).
  bool Stands(size_t i, const NodeItem* item) const {
    const Node* node = nodes[i];
    const Engine::Vec3 place =
        node->spawnPos + Engine::Vec3{0, board->SelectedNode() == item ? BoardController::kSelectedLift : 0, 0};
    return item && node->state == NodeState::Full && node->CurNodeItem() == item && item->node() == node &&
           item->transform().parent() == &node->transform() &&
           Engine::Vec3::Distance(item->transform().localPosition(), place) < 1e-4f;
  }
  Engine::Vec3 Place(size_t i) const { return nodes[i]->transform().position(); }

  Engine::Vec2 Screen(Engine::Vec3 world) const {
    const Engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Each is one frame of input, stepped at once.
  void Press(Engine::Vec3 world) {
    script.PressAt(Screen(world)).EndFrame();
    Step();
  }
  void MoveTo(Engine::Vec3 world) {
    script.MoveTo(Screen(world)).EndFrame();
    Step();
  }
  void Release() {
    script.Release().EndFrame();
    Step();
  }
  void Tap(Engine::Vec3 world) {
    Press(world);
    Release();
  }
  // Press, a few frames of moving there, release.
  void Drag(Engine::Vec3 from, Engine::Vec3 to) {
    Press(from);
    for (int i = 1; i <= 4; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 4));
    Release();
  }

  int Count(const std::string& name) const {
    return static_cast<int>(std::count(posted.begin(), posted.end(), name));
  }

  // Units carry a gun reading the catalogue's record of their id (set before StartLevel).
  bool unitsHoldGuns = false;
  GunShopSO guns;
  SkillShopSO skills;
  Engine::ScriptedInputBackend script;
  std::unique_ptr<Engine::InputService> input;
  Engine::Camera* camera = nullptr;
  ActionEventDispatcher::ActionEventDispatcher* bus = nullptr;
  UserDataHandler* record = nullptr;
  DataGroup* data = nullptr;
  BoardController* board = nullptr;
  std::vector<Node*> nodes;
  std::vector<std::string> posted;
};

}  // namespace Tavrin::Plumeward::Testing
