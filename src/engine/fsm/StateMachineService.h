#pragma once
// Runs the handlers of every state machine at their places in the frame:
// fixed-update handlers after FixedUpdate in each fixed step, update handlers
// after Update. One is in use at a time (SingleService.h); it registers with
// the application it is given and must be destroyed before it.
#include <cstddef>
#include <vector>

#include "engine/core/SingleService.h"

namespace Tavrin::Engine {

class StateMachineBase;

class StateMachineService final : public SingleService<StateMachineService> {
 public:
  explicit StateMachineService(Application& app);
  ~StateMachineService() override;
  void OnFixedStepLate() override;
  void OnUpdateLate() override;

 private:
  friend class StateMachineBase;
  void Add(StateMachineBase& machine);
  void Remove(StateMachineBase& machine);
  template <class Run>
  void ForEachLive(Run run);
  void Compact();

  // In creation order; a removed machine leaves a hole, closed after a pass,
  // so removing one costs nothing.
  std::vector<StateMachineBase*> m_machines;
  size_t m_holes = 0;
  int m_iterating = 0;
};

}  // namespace Tavrin::Engine
