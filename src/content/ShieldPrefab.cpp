/*
 * Assembles the gameplay scene's shield and the battle wall from engine components.
 * RegisterShieldPrefabs puts build functions in the prefab library, and BuildShield later looks
 * the shield up by name and instantiates it, so registration has to come first. The battle wall
 * skips the library and is built directly on each call.
 */
#include "content/ShieldPrefab.h"

#include <string>

#include "board/BattleWall.h"
#include "combat/shield/Shield.h"
#include "combat/shield/ShieldBonusReceiver.h"
#include "combat/shield/ShieldVisual.h"
#include "content/GameLayers.h"
#include "content/ShieldArt.h"
#include "content/ShieldHitEffect.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::SceneObject;

// In front of the backdrop, behind the enemies that walk up to its face.
constexpr int kWallSortingOrder = 5;

void BuildShieldObject(SceneObject& root, ShieldStatSO& stat) {
  root.SetLayer(GameLayer::Shield);
  root.SetTag(std::string(GameTag::Shield));
  root.transform().SetLocalPosition({ShieldLayout::kCentre.x, ShieldLayout::kCentre.y, 0});
  root.AddComponent<Engine::BoxCollider2D>(ShieldLayout::kColliderSize);
  root.AddComponent<ShieldBonusReceiver>();
  // Passes the address of the registered stat, so Shield gets that very object and not a duplicate
  // made here.
  root.AddComponent<Shield>()->SetShieldStat(&stat);

  // The drawn wall stands flush with the collider's face.
  SceneObject* wall = SceneObject::Create("Wall", &root.transform());
  wall->SetLayer(GameLayer::Shield);
  // Lines up the right edges of picture and collider: half the collider is 0.3, so the wall's
  // right edge sits at local x 0.3, which is world x -3 with no offset from the parent. A wall
  // picture of another width grows to the left and leaves the face in place.
  wall->transform().SetLocalPosition({ShieldLayout::kColliderSize.x / 2 - ShieldArt::kWallSize.x / 2, 0, 0});
  auto* renderer = wall->AddComponent<Engine::SpriteRenderer>();
  renderer->SetSortingLayerName("Gameplay");
  renderer->sortingOrder = kWallSortingOrder;
  renderer->SetSprite(ShieldArt::WallStages().front());

  auto* visual = root.AddComponent<ShieldVisual>();
  visual->hitEffectPoolKey = std::string(kShieldHitPool);
  visual->wall = renderer;
  visual->wearStages = ShieldArt::WallStages();
}

}  // namespace

void RegisterShieldPrefabs(ShieldStatSO& stat) {
  // The lambda holds `stat` by reference and runs when a copy is built, long after this call has
  // returned.
  Engine::PrefabLibrary::Register(std::string(kShieldPrefab),
                                  [&stat](SceneObject& root) { BuildShieldObject(root, stat); });
  Engine::PrefabLibrary::Register(std::string(kShieldHitEffectPrefab), &BuildShieldHitEffect);
}

Shield* BuildShield(Engine::Transform* parent) {
  const auto prefab = Engine::PrefabLibrary::Find(kShieldPrefab);
  if (!prefab) {
    Engine::Log::Error("The shield's prefab '", kShieldPrefab, "' is not registered: the level has no shield");
    return nullptr;
  }
  return prefab->Instantiate<Shield>(parent);
}

SceneObject* BuildBattleWall(Engine::Transform* parent) {
  SceneObject* wall = SceneObject::Create("Battle Wall", parent);
  wall->SetLayer(GameLayer::Wall);
  wall->transform().SetLocalPosition({ShieldLayout::kBattleWallCentre.x, ShieldLayout::kBattleWallCentre.y, 0});
  // A trigger reports overlaps without blocking, so bodies can enter the zone.
  wall->AddComponent<Engine::BoxCollider2D>(ShieldLayout::kBattleWallSize)->SetIsTrigger(true);
  wall->AddComponent<BattleWall>();
  return wall;
}

}  // namespace Tavrin::Plumeward
