/*
 * Builds one child object with a controller for each table entry and answers which boosters are
 * present or active. Queries read the controllers' flags without consulting the clock, so an
 * answer is as fresh as the last change of the flag. The live manager also serves them through the
 * IBoosterQuery slot.
 */
#include "progression/BoosterManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "progression/BoosterTableSO.h"

namespace Tavrin::Plumeward {

BoosterManager* BoosterManager::Create(const BoosterTableSO& table) {
  // Built inactive, so the controllers' Awake sees their assets.
  Engine::SceneObject* root = Engine::SceneObject::Create("Booster Manager");
  root->SetActive(false);
  auto* manager = root->AddComponent<BoosterManager>();
  for (const BoosterEntry& entry : table.boosters) {
    Engine::SceneObject* o = Engine::SceneObject::Create(entry.actionName, &root->transform());
    auto* controller = o->AddComponent<BoosterController>();
    // The stamp is looked up by this name too, so renaming a booster in the table parts it from a
    // purchase stored under the old name.
    controller->m_actionName = entry.actionName;
    controller->type = entry.type;
    // Points into `table`, which must therefore outlive the controllers, with its boosters vector
    // left unresized.
    controller->stat = &entry.stat;
    manager->boosterControllers.emplace_back(controller);
  }
  root->SetActive(true);
  return Ins();
}

void BoosterManager::Awake() {
  MakeSingleton(true);
  // A duplicate manager must not take the slot from the live one.
  if (Ins() == this) InterfaceSlot<IBoosterQuery>::Fill(this);
}

void BoosterManager::OnDestroy() { InterfaceSlot<IBoosterQuery>::Clear(this); }

BoosterController* BoosterManager::GetBoosterCtr(BoosterType type) const {
  for (const auto& ref : boosterControllers)
    if (BoosterController* controller = ref.Get(); controller && controller->type == type) return controller;
  return nullptr;
}

std::vector<BoosterController*> BoosterManager::GetActiveBoosterCtrs() const {
  // Gone controllers are already left out here, so the filter below can dereference without a
  // check.
  std::vector<BoosterController*> active = GetBoosterCtrs();
  std::erase_if(active, [](const BoosterController* controller) { return !controller->IsActive(); });
  return active;
}

std::vector<BoosterController*> BoosterManager::GetBoosterCtrs() const {
  std::vector<BoosterController*> present;
  for (const auto& ref : boosterControllers)
    if (BoosterController* controller = ref.Get()) present.push_back(controller);
  return present;
}

bool BoosterManager::IsBoosterActive(BoosterType type) const {
  const BoosterController* controller = GetBoosterCtr(type);
  return controller && controller->IsActive();
}

bool BoosterManager::IsHaveBoosterActive() const {
  const auto present = GetBoosterCtrs();
  return std::any_of(present.begin(), present.end(), [](const BoosterController* c) { return c->IsActive(); });
}

}  // namespace Tavrin::Plumeward
