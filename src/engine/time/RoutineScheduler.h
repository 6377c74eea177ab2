#pragma once
// Runs the timed routines of all components; owned by the application.
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace Tavrin::Engine {

class Component;

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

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
    uint64_t id;
    bool stopped;
  };
  bool IsDue(const Routine::promise_type& p) const;
  void Resume(size_t index);
  void Sweep();

  std::vector<Entry> m_entries;
  uint64_t m_nextId = 1;
  int m_running = 0;  // >0 while a routine body runs: frames are destroyed later
};

}  // namespace Tavrin::Engine
