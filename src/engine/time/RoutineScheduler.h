#pragma once
// Runs the timed routines of all components; owned by the application.
// Routines resume in the order they were started. Stopping one, or all of one
// component's, costs only those routines.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/PerObjectLists.h"
#include "engine/core/SlotPool.h"
#include "engine/time/Routine.h"

namespace Tavrin::Engine {

class Component;

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Refused (logged, never run) when the routine reads another component than
  // its owner: it would outlive that one.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t RunningCount() const;

  // Resumes every routine whose wait is over (game, real time or next frame).
  void RunDue();
  // Resumes the routines waiting for a fixed step.
  void RunFixedStep();

 private:
  struct Entry {
    Routine::Handle frame;
    ObjectId owner;
    uint64_t id = 0;  // 0: a free slot
    bool stopped = false;
    PerObjectLists::Links links;
  };
  const Entry* Find(RoutineHandle handle) const;
  bool IsDue(const Routine::promise_type& p) const;
  void Resume(uint32_t slot);
  void End(uint32_t slot);
  void Sweep();

  SlotPool<Entry> m_slots;
  // Slots in start order; ended ones stay until the sweep after each pass.
  std::vector<uint32_t> m_order;
  PerObjectLists m_byOwner;
  size_t m_ended = 0;  // ended slots waiting for the sweep
  uint32_t m_nextSerial = 1;
  int m_running = 0;  // >0 while a routine body runs: frames are destroyed later
};

}  // namespace Tavrin::Engine
