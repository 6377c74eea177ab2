#pragma once
// Runs a callback after a delay on a component's timed routine, so the wait
// ends with the component (and stops with its object).
#include <functional>

#include "engine/core/Component.h"

namespace Tavrin {

class Timer {
 public:
  // beforeTask runs at once, task after `delay` seconds (real time when
  // unscaleTime, else game time). Either may be empty.
  static Engine::RoutineHandle Schedule(Engine::Component& behaviour, float delay, std::function<void()> task,
                                        std::function<void()> beforeTask = {}, bool unscaleTime = false);
};

}  // namespace Tavrin
