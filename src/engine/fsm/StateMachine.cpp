/*
 * Keeps a state machine enrolled with the service running at its construction.
 */
#include "engine/fsm/StateMachine.h"

#include "engine/fsm/StateMachineService.h"

namespace Tavrin::Engine {

StateMachineBase::StateMachineBase(Component& owner) : m_owner(&owner) {
  if (auto* service = StateMachineService::Current())
    service->Add(*this);
  else
    Log::Warning("StateMachine: no state machine service is running; its update handlers will not run");
}

StateMachineBase::~StateMachineBase() {
  // Null when no service was running or the service was destroyed first.
  if (m_service) m_service->Remove(*this);
}

}  // namespace Tavrin::Engine
