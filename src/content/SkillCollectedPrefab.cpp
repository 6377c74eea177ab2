/*
 * Creates the manager of the collected skills and one controller object for each entry of
 * SkillCollectedType. AddController picks the component that carries out a skill, and AddRain sets
 * up the two that differ only in where their bullets start. The root stays switched off while the
 * controllers are added.
 */
#include "content/SkillCollectedPrefab.h"

#include <iterator>
#include <string>

#include "content/GameLayers.h"
#include "engine/core/SceneObject.h"
#include "progression/FreezeAllEnemy.h"
#include "progression/RainOfBullets.h"
#include "progression/SkillCollectedManager.h"
#include "progression/SkillCollectedTableSO.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::SceneObject;

// N is deduced from the array, so spawn points can be added to a layout list without any change
// here.
template <size_t N>
RainOfBullets* AddRain(SceneObject& o, const Engine::Vec3 (&from)[N]) {
  auto* rain = o.AddComponent<RainOfBullets>();
  rain->m_checkingLayer = Engine::LayerMask::Of(GameLayer::Enemy);
  rain->m_checkingRadius = SkillRainLayout::kRadius;
  rain->m_centerPoint = SkillRainLayout::kCenter;
  rain->m_spawnPoints.assign(std::begin(from), std::end(from));
  return rain;
}

SkillController* AddController(SceneObject& o, SkillCollectedType type) {
  switch (type) {
    case SkillCollectedType::FreezeAllEnemy: return o.AddComponent<FreezeAllEnemy>();
    case SkillCollectedType::RainOfFireball: return AddRain(o, SkillRainLayout::kFireballFrom);
    case SkillCollectedType::RainOfMissile: return AddRain(o, SkillRainLayout::kMissileFrom);
    case SkillCollectedType::ReduceHaftMovement: break;
  }
  // Reached by the slow, and by a type without a case of its own, which so still gets a
  // controller.
  return o.AddComponent<SkillController>();
}

}  // namespace

SkillCollectedManager* BuildSkillCollectedManager(const SkillCollectedTableSO& table) {
  SceneObject* root = SceneObject::Create("Collected Skills");
  // Inactive until the controllers are in place: the manager's Awake reads them.
  root->SetActive(false);
  auto* manager = root->AddComponent<SkillCollectedManager>();
  for (const auto& [type, name] : Engine::EnumEntries<SkillCollectedType>()) {
    SceneObject* o = SceneObject::Create(std::string(name), &root->transform());
    SkillController* controller = AddController(*o, type);
    controller->type = type;
    controller->skillStat = table.GetSkillStat(type);
    // Appended in the enum's order, which thus fixes the order of the list.
    manager->m_skillControllers.emplace_back(controller);
  }
  root->SetActive(true);
  // Asks for the kept instance instead of returning `manager`, which may be the copy that has to
  // go when an earlier manager exists.
  return SkillCollectedManager::Ins();
}

}  // namespace Tavrin::Plumeward
