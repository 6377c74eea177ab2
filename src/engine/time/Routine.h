#pragma once
// Timed routines: C++20 coroutines started on a component.
//
//   Routine Blink() { for (;;) { Toggle(); co_await WaitSeconds{0.5f}; } }
//   StartRoutine(Blink());
//
// Game-time waits stand still while the time scale is 0; real-time waits do not.
// Frames come from a recycling pool, so a steady game allocates nothing for them.
//
// The rule: a routine's frame outlives the call that made it, so everything it
// reads must live in the frame or in its component. It is a member function of
// the component it runs on (or a function whose first parameter is that
// component), and every other parameter is a copy: no references, pointers or
// views (std::string_view, std::span, std::reference_wrapper); an engine object
// is passed as a Ref<>. A lambda is never a routine: its captures live in the
// closure, which dies with the call. These forms do not compile, and a routine
// of one component started on another is refused when started. Copies that
// hold pointers themselves (a std::function capturing one) are the caller's to
// keep valid.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>

namespace Tavrin::Engine {

class Component;

enum class WaitKind : uint8_t { None, GameTime, RealTime, NextFrame, FixedStep };

namespace RoutineRule {
template <class T>
inline constexpr bool kView = false;
template <class C, class Traits>
inline constexpr bool kView<std::basic_string_view<C, Traits>> = true;
template <class T, std::size_t N>
inline constexpr bool kView<std::span<T, N>> = true;
template <class T>
inline constexpr bool kView<std::reference_wrapper<T>> = true;

template <class T>
concept Copy = !std::is_reference_v<T> && !(std::is_pointer_v<T> && !std::is_function_v<std::remove_pointer_t<T>>) &&
               !kView<std::remove_cv_t<T>>;
// A closure is incomplete inside its own body: no host, however it is passed.
template <class T>
concept Complete = requires { sizeof(T); };
template <class T>
concept Host = std::is_lvalue_reference_v<T> && Complete<std::remove_cvref_t<T>> &&
               std::is_base_of_v<Component, std::remove_cvref_t<T>>;

template <class... Params>
inline constexpr bool kSafe = true;
template <class First, class... Rest>
inline constexpr bool kSafe<First, Rest...> = (Copy<First> || Host<First>) && (Copy<Rest> && ...);
}  // namespace RoutineRule

// The parameter types of a coroutine as the compiler lists them (the object of
// a member function, or a lambda's closure, first) that the rule above allows.
template <class... Params>
concept RoutineParameters = RoutineRule::kSafe<Params...>;

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;  // seconds on the clock the wait uses
    long long frame = 0;  // frame of suspension, for NextFrame
    const Component* host = nullptr;  // the component the routine reads, if any

    promise_type() = default;
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) {
      if constexpr (RoutineRule::Host<First&>) host = &first;
    }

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

// Every Routine coroutine passes the rule; see the top of this file.
template <class... Params>
struct std::coroutine_traits<Tavrin::Engine::Routine, Params...> {
  static_assert(Tavrin::Engine::RoutineParameters<Params...>,
                "a timed routine outlives the call that starts it: make it a member function of its component "
                "taking copies (Ref<> for engine objects), not a lambda, and no references, pointers or views");
  using promise_type = Tavrin::Engine::Routine::promise_type;
};
