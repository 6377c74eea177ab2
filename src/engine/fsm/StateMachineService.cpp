#include "engine/fsm/StateMachineService.h"

#include "engine/fsm/StateMachine.h"

namespace Tavrin::Engine {

StateMachineService::StateMachineService(Application& app) : SingleService(app, "StateMachineService") {}

StateMachineService::~StateMachineService() {
  Retire();
  for (StateMachineBase* m : m_machines)
    if (m) m->m_service = nullptr;
}

void StateMachineService::Add(StateMachineBase& machine) {
  m_machines.push_back(&machine);
  machine.m_service = this;
}

void StateMachineService::Remove(StateMachineBase& machine) {
  for (auto& m : m_machines)
    if (m == &machine) {
      m = nullptr;
      ++m_holes;
      break;
    }
  machine.m_service = nullptr;
  if (m_iterating == 0 && m_holes > 0) {
    std::erase(m_machines, nullptr);
    m_holes = 0;
  }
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
  if (--m_iterating == 0 && m_holes > 0) {
    std::erase(m_machines, nullptr);
    m_holes = 0;
  }
}

void StateMachineService::OnFixedStepLate() {
  ForEachLive([](StateMachineBase& m) { m.RunFixedUpdate(); });
}

void StateMachineService::OnUpdateLate() {
  ForEachLive([](StateMachineBase& m) { m.RunUpdate(); });
}

}  // namespace Tavrin::Engine
