#include "engine/time/Routine.h"

#include <exception>
#include <new>
#include <vector>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Tavrin::Engine {
namespace {

// Coroutine frames recycled by size class: after warm-up, starting a routine
// touches no allocator. Misses go through the global operator new, so the
// allocation counts of the benchmarks see them.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are pooled

struct FramePool {
  std::vector<void*> free[kClasses];
  ~FramePool() {
    for (auto& list : free)
      for (void* p : list) ::operator delete(p);
  }
};

FramePool& Pool() {
  static FramePool pool;
  return pool;
}

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  std::size_t c = ClassOf(size);
  if (c < kClasses) {
    auto& list = Pool().free[c];
    if (!list.empty()) {
      void* p = list.back();
      list.pop_back();
      return p;
    }
    size = (c + 1) * kGranule;
  }
  return ::operator new(size);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) {
  std::size_t c = ClassOf(size);
  if (c < kClasses) {
    Pool().free[c].push_back(p);
    return;
  }
  ::operator delete(p);
}

void Routine::promise_type::unhandled_exception() {
  // A failing routine ends; the game goes on, as with a failing frame callback.
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("Timed routine failed: ", e.what());
  } catch (...) {
    Log::Error("Timed routine failed");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (m_handle) m_handle.destroy();
    m_handle = o.m_handle;
    o.m_handle = {};
  }
  return *this;
}

Routine::~Routine() {
  if (m_handle) m_handle.destroy();
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = WaitKind::GameTime;
  h.promise().resumeAt = Time::time() + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = WaitKind::RealTime;
  h.promise().resumeAt = Time::unscaledTime() + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = WaitKind::NextFrame;
  h.promise().frame = Time::frameCount();
}

void WaitFixedStep::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = WaitKind::FixedStep;
}

}  // namespace Tavrin::Engine
