/*
 * Assembles the battle scene in one pass. BuildGameplayScene creates the camera and battlefield,
 * then the shield, which it hands to both the game controller and the HUD, so that they work on
 * the same object. The spawn points are built as an argument of the controller's builder, hence
 * before the controller wakes. The HUD comes last and takes the auto spawner by reference.
 */
#include "content/GameplayScene.h"

#include <string>
#include <utility>
#include <vector>

#include "camera/LimitArea.h"
#include "content/BattlefieldArt.h"
#include "content/BoardPrefab.h"
#include "content/GameLayers.h"
#include "content/HudPrefab.h"
#include "content/MainCamera.h"
#include "combat/shield/Shield.h"
#include "content/ShieldPrefab.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "flow/GameController.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;

constexpr Color kSky = Color::Hex(0x2B3F66);

void BuildLimitArea() {
  SceneObject* area = SceneObject::Create("Limit Area");
  area->SetLayer(GameLayer::Wall);
  area->transform().SetPosition(GameplayLayout::kLimitCentre);
  // A trigger box reports overlaps without blocking movement. Centre 0.5 and width 15 give x from
  // -7 to 8, so enemies spawned at x 6 start 2 units inside.
  area->AddComponent<BoxCollider2D>(GameplayLayout::kLimitSize)->SetIsTrigger(true);
  area->AddComponent<LimitArea>();
}

std::vector<Ref<SceneObject>> BuildSpawnPoints() {
  SceneObject* root = SceneObject::Create("Spawn Points");
  std::vector<Ref<SceneObject>> points;
  int n = 0;
  for (float y : GameplayLayout::kLaneY) {
    // The list keeps the order of kLaneY: entry 0 is "Spawn Point 1" at y 1.5, since the number is
    // raised before it is used.
    SceneObject* point = SceneObject::Create("Spawn Point " + std::to_string(++n), &root->transform());
    point->transform().SetPosition(Vec3{GameplayLayout::kSpawnX, y, 0});
    points.emplace_back(point);
  }
  return points;
}

// Built inactive so that Awake sees the scene's spawn points and shield.
void BuildGameController(std::vector<Ref<SceneObject>> spawnPoints, Shield* shield) {
  SceneObject* o = SceneObject::Create("Game Controller");
  o->SetActive(false);
  auto* game = o->AddComponent<GameController>();
  game->m_spawnPoints = std::move(spawnPoints);
  game->m_curShield = shield;
  o->SetActive(true);
}

}  // namespace

void BuildGameplayScene() {
  CreateGameplayCamera(kSky);
  BuildBattlefield();
  Shield* shield = BuildShield();
  BuildBattleWall();
  BuildLimitArea();
  BuildGameController(BuildSpawnPoints(), shield);
  BuildBoard();
  BuildHud(shield, *BuildAutoSpawner());
}

}  // namespace Tavrin::Plumeward
