#pragma once
// Runs the handlers of every state machine at their places in the frame:
// fixed-update handlers after FixedUpdate in each fixed step, update handlers
// after Update. One service exists at a time; it registers with the
// application it is given and must be destroyed before it.
#include <cstddef>
#include <vector>

#include "engine/core/Application.h"

namespace Tavrin::Engine {

class StateMachineBase;

class StateMachineService final : public FrameService {
 public:
  explicit StateMachineService(Application& app);
  ~StateMachineService() override;
  StateMachineService(const StateMachineService&) = delete;
  StateMachineService& operator=(const StateMachineService&) = delete;

  static StateMachineService* Current();

  void OnFixedStepLate() override;
  void OnUpdateLate() override;

 private:
  friend class StateMachineBase;
  void Add(StateMachineBase& machine);
  void Remove(StateMachineBase& machine);
  template <class Run>
  void ForEachLive(Run run);

  Application& m_app;
  std::vector<StateMachineBase*> m_machines;  // in creation order; null holes until compaction
  size_t m_holes = 0;
  int m_iterating = 0;
};

}  // namespace Tavrin::Engine
