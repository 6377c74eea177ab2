/*
 * Walks the enrolled machines by index, so handlers may create or destroy machines during a pass:
 * Add appends, Remove only nulls a slot, and the end of the outermost pass closes the holes.
 */
#include "engine/fsm/StateMachineService.h"

#include "engine/fsm/StateMachine.h"

namespace Tavrin::Engine {

StateMachineService::StateMachineService(Application& app) : SingleService(app, "StateMachineService") {}

StateMachineService::~StateMachineService() {
  Retire();
  // Machines may outlive the service; clearing the link keeps their destructors from calling
  // Remove on it.
  for (StateMachineBase* m : m_machines)
    if (m) m->m_service = nullptr;
}

void StateMachineService::Add(StateMachineBase& machine) {
  machine.m_slot = m_machines.size();
  m_machines.push_back(&machine);
  machine.m_service = this;
}

void StateMachineService::Remove(StateMachineBase& machine) {
  m_machines[machine.m_slot] = nullptr;
  ++m_holes;
  machine.m_service = nullptr;
}

void StateMachineService::Compact() {
  std::erase(m_machines, nullptr);
  // Remove finds a machine by its slot: in {A, null, B}, B moves from 2 to 1.
  for (size_t i = 0; i < m_machines.size(); ++i) m_machines[i]->m_slot = i;
  m_holes = 0;
}

template <class Run>
void StateMachineService::ForEachLive(Run run) {
  ++m_iterating;
  // Machines made by handlers during the pass join from the next one.
  const size_t count = m_machines.size();
  for (size_t i = 0; i < count; ++i) {
    StateMachineBase* m = m_machines[i];
    if (!m) continue;
    Component* owner = m->owner();
    if (owner && owner->isActiveAndEnabled()) run(*m);
  }
  // An outer pass still relies on its indices, so a nested one must not compact.
  if (--m_iterating == 0 && m_holes > 0) Compact();
}

void StateMachineService::OnFixedStepLate() {
  ForEachLive([](StateMachineBase& m) { m.RunFixedUpdate(); });
}

void StateMachineService::OnUpdateLate() {
  ForEachLive([](StateMachineBase& m) { m.RunUpdate(); });
}

}  // namespace Tavrin::Engine
