/*
 * Wraps a delayed callback in a coroutine started on the given component.
 */
#include "foundation/Timer.h"

namespace Tavrin {
namespace {

// Parameters are taken by value because the coroutine outlives the Schedule call; references to
// its arguments would dangle after the first wait.
Engine::Routine Delayed(float delay, std::function<void()> task, std::function<void()> beforeTask, bool unscaled) {
  if (beforeTask) beforeTask();
  if (unscaled)
    co_await Engine::WaitRealSeconds{delay};
  else
    co_await Engine::WaitSeconds{delay};
  if (task) task();
}

}  // namespace

Engine::RoutineHandle Timer::Schedule(Engine::Component& behaviour, float delay, std::function<void()> task,
                                      std::function<void()> beforeTask, bool unscaleTime) {
  return behaviour.StartRoutine(Delayed(delay, std::move(task), std::move(beforeTask), unscaleTime));
}

}  // namespace Tavrin
