// Compiled alone at configure time, one case at a time (see CMakeLists.txt):
// the timed routines that could read a dead frame must not compile.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

using namespace Tavrin::Engine;

// One macro picks which members exist, so each compile tests a single way of writing a routine.
// Definitions further down sit under the same macros, so a signature changed here must change
// there too.
struct Owner : Component {
#if defined(PROBE_SAFE)
  Routine Copies(int count, std::string text, Ref<Owner> other);
  static Routine Hosted(Owner& host, float seconds);
  static Routine Free(float seconds);
#elif defined(PROBE_REFERENCE)
  Routine Named(const std::string& text);
#elif defined(PROBE_POINTER)
  Routine Follow(Transform* target);
#elif defined(PROBE_VIEW)
  Routine Named(std::string_view text);
#elif defined(PROBE_LAMBDA)
  void Start() override {
    int steps = 0;
    // The closure and steps both live in Start's frame, which is gone by the time the routine
    // resumes a frame later.
    auto body = [&steps]() -> Routine {
      ++steps;
      co_await NextFrame{};
    };
    StartRoutine(body());
  }
#endif
};

#if defined(PROBE_SAFE)
Routine Owner::Copies(int count, std::string text, Ref<Owner> other) {
  // count and text are copied into the routine's own frame, so they stay readable after each wait;
  // "abc" gives waits of 3 seconds. other is tested again before every wait.
  for (int i = 0; i < count && other; ++i) co_await WaitSeconds{static_cast<float>(text.size())};
}
Routine Owner::Hosted(Owner& host, float seconds) {
  co_await WaitSeconds{seconds};
  host.SetEnabled(false);
}
Routine Owner::Free(float seconds) { co_await WaitRealSeconds{seconds}; }
#elif defined(PROBE_REFERENCE)
Routine Owner::Named(const std::string& text) { co_await WaitSeconds{static_cast<float>(text.size())}; }
#elif defined(PROBE_POINTER)
Routine Owner::Follow(Transform* target) {
  co_await NextFrame{};
  // This runs a frame after the call, and a raw pointer cannot tell whether its target still
  // exists.
  target->SetLocalScale({2, 2, 2});
}
#elif defined(PROBE_VIEW)
Routine Owner::Named(std::string_view text) { co_await WaitSeconds{static_cast<float>(text.size())}; }
#endif
