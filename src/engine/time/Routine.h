#pragma once
// Timed routines: C++20 coroutines started on a component.
//
//   Routine Blink() { for (;;) { Toggle(); co_await WaitSeconds{0.5f}; } }
//   StartRoutine(Blink());
//
// Game-time waits stand still while the time scale is 0; real-time waits do not.
// Frames come from a recycling pool, so a steady game allocates nothing for them.
#include <coroutine>
#include <cstddef>
#include <cstdint>

namespace Tavrin::Engine {

enum class WaitKind : uint8_t { None, GameTime, RealTime, NextFrame, FixedStep };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;  // seconds on the clock the wait uses
    long long frame = 0;  // frame of suspension, for NextFrame

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : m_handle(o.m_handle) { o.m_handle = {}; }
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();

  // Hands the frame over to the scheduler.
  Handle Release() {
    Handle h = m_handle;
    m_handle = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : m_handle(h) {}
  Handle m_handle;
};

// Names one started routine; empty once it ended or was stopped.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitFixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace Tavrin::Engine
