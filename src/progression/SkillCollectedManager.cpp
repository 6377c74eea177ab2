/*
 * Keeps the number of charges per kind and gives the rest of the game access to the controllers.
 * Awake claims the single instance, publishes the interface, subscribes to the controllers and
 * seeds the entries; OnDestroy withdraws the interface and the subscriptions. AddSkill raises a
 * count, and a controller's Stop lowers it by calling back into RemoveSkill. Lookups are linear
 * and take the first match.
 */
#include "progression/SkillCollectedManager.h"

#include "flow/GameState.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {
namespace {
using ActionEventDispatcher::ActionManagerExtension;
}  // namespace

SkillCollectedManager::SkillCollectedManager() : m_OnLevelEnded(this, &SkillCollectedManager::OnLevelEnded) {}

void SkillCollectedManager::Awake() {
  MakeSingleton(true);
  // A duplicate must leave before Fill, or it would put itself forward in place of the running
  // manager.
  if (Ins() != this) return;
  // Remembered so that a duplicate's OnDestroy and RegisterEvents leave the interface slot and the
  // bus alone.
  m_claimed = true;
  InterfaceSlot<ISkillControllers>::Fill(this);
  m_skillCollecteds.clear();
  for (const auto& ref : m_skillControllers) {
    SkillController* controller = ref.Get();
    if (!controller) continue;
    controller->OnStopWithType().Add(this, &SkillCollectedManager::RemoveSkill);
    // Two controllers of one kind share a single entry, yet both are subscribed, so the end of
    // either one's active time takes a charge from it.
    if (!Entry(controller->type)) m_skillCollecteds.emplace_back(controller->type, 0);
  }
}

void SkillCollectedManager::OnDestroy() {
  if (!m_claimed) return;
  InterfaceSlot<ISkillControllers>::Clear(this);
  for (const auto& ref : m_skillControllers)
    if (SkillController* controller = ref.Get()) controller->OnStopWithType().Remove(this, &SkillCollectedManager::RemoveSkill);
}

void SkillCollectedManager::RegisterEvents() {
  if (!m_claimed) return;  // a second instance, on its way out
  ActionManagerExtension::RegisterActionEvent(this, GameState::Gameover, m_OnLevelEnded);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Completed, m_OnLevelEnded);
}

void SkillCollectedManager::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameState::Gameover, m_OnLevelEnded);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Completed, m_OnLevelEnded);
}

// Refs that no longer resolve are skipped, so a kind whose controller is gone reads as having
// none.
const SkillController* SkillCollectedManager::FindController(SkillCollectedType type) const {
  for (const auto& ref : m_skillControllers)
    if (const SkillController* controller = ref.Get(); controller && controller->type == type) return controller;
  return nullptr;
}

SkillController* SkillCollectedManager::GetSkillController(SkillCollectedType type) {
  // The controllers are this manager's own: the const search hands back one of them.
  return const_cast<SkillController*>(FindController(type));
}

std::pair<SkillCollectedType, int>* SkillCollectedManager::Entry(SkillCollectedType type) {
  for (auto& entry : m_skillCollecteds)
    if (entry.first == type) return &entry;
  return nullptr;
}

const std::pair<SkillCollectedType, int>* SkillCollectedManager::Entry(SkillCollectedType type) const {
  for (const auto& entry : m_skillCollecteds)
    if (entry.first == type) return &entry;
  return nullptr;
}

void SkillCollectedManager::AddSkill(SkillCollectedType type, int amount) {
  auto* entry = Entry(type);
  if (!entry) {
    // A kind with no entry, such as any kind after ClearAll, is appended with the amount as given
    // and its capacity is not consulted: 5 charges at capacity 3 are stored as 5. It lands at the
    // end of the list, whatever the controllers' order.
    m_skillCollecteds.emplace_back(type, amount);
    return;
  }
  if (IsMaxCapacity(type)) return;
  entry->second += amount;
}

void SkillCollectedManager::RemoveSkill(SkillCollectedType type) {
  // Runs inside the controller's Stop before OnStop is raised, so OnStop listeners already see the
  // lowered count.
  if (auto* entry = Entry(type)) --entry->second;
}

int SkillCollectedManager::GetInGameSkillAmount(SkillCollectedType type) const {
  const auto* entry = Entry(type);
  return entry ? entry->second : 0;
}

bool SkillCollectedManager::IsExist(SkillCollectedType type) const { return Entry(type) != nullptr; }

bool SkillCollectedManager::IsMaxCapacity(SkillCollectedType type) const {
  const auto* entry = Entry(type);
  if (!entry) return false;
  const SkillController* controller = FindController(type);
  if (!controller || !controller->skillStat) return false;
  return entry->second >= controller->skillStat->capacity;
}

void SkillCollectedManager::Stop(SkillCollectedType type) {
  // Stop does not ask whether the skill is active, so this raises the stop events and takes a
  // charge even from an idle one.
  if (SkillController* controller = GetSkillController(type)) controller->Stop();
}

void SkillCollectedManager::StopAll() {
  // ForceStop is virtual, so a rain also ends its falling volley. OnStop is not raised, so whoever
  // waits for it hears nothing.
  for (const auto& ref : m_skillControllers)
    if (SkillController* controller = ref.Get()) controller->ForceStop();
}

void SkillCollectedManager::AddRandomSkillForTest() {
  // The draws go through AddSkill, so kinds at capacity refuse theirs and fewer than five may be
  // added.
  for (int i = 0; i < 5; ++i) AddSkill(Helper::GetRandomEnum<SkillCollectedType>(), 1);
}

}  // namespace Tavrin::Plumeward
