#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/time/Time.h"

namespace Tavrin::Engine {
namespace {
// Accumulated frame times drift by a few ulps; a wait of 1 s after 60 frames
// of 1/60 s must still be over.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

RoutineScheduler::RoutineScheduler() { m_entries.reserve(256); }

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : m_entries) e.frame.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle frame = routine.Release();
  if (!frame) return {};
  uint64_t id = m_nextId++;
  m_entries.push_back({frame, owner.Id(), id, false});
  Resume(m_entries.size() - 1);
  if (m_running == 0) Sweep();
  return IsRunning({id}) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : m_entries)
    if (e.id == handle.id) e.stopped = true;
  if (m_running == 0) Sweep();
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& e : m_entries)
    if (e.owner == owner.Id()) e.stopped = true;
  if (m_running == 0) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return handle && std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
           return e.id == handle.id && !e.stopped && !e.frame.done();
         });
}

size_t RoutineScheduler::RunningCount() const {
  return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                           [](const Entry& e) { return !e.stopped && !e.frame.done(); }));
}

bool RoutineScheduler::IsDue(const Routine::promise_type& p) const {
  switch (p.wait) {
    case WaitKind::None: return true;
    case WaitKind::GameTime: return Time::time() + kTimeEpsilon >= p.resumeAt;
    case WaitKind::RealTime: return Time::unscaledTime() + kTimeEpsilon >= p.resumeAt;
    case WaitKind::NextFrame: return Time::frameCount() > p.frame;
    case WaitKind::FixedStep: return false;
  }
  return false;
}

void RoutineScheduler::Resume(size_t index) {
  Routine::Handle frame = m_entries[index].frame;
  frame.promise().wait = WaitKind::None;
  ++m_running;
  frame.resume();
  --m_running;
  // The body may have started routines, which can move the vector.
  if (frame.done()) m_entries[index].stopped = true;
}

void RoutineScheduler::RunDue() {
  // Routines started during this pass wait for the next one.
  size_t count = m_entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = m_entries[i];
    if (e.stopped) continue;
    if (!Object::Resolve(e.owner)) {
      e.stopped = true;
      continue;
    }
    if (IsDue(e.frame.promise())) Resume(i);
  }
  Sweep();
}

void RoutineScheduler::RunFixedStep() {
  size_t count = m_entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = m_entries[i];
    if (e.stopped || e.frame.promise().wait != WaitKind::FixedStep) continue;
    if (!Object::Resolve(e.owner)) {
      e.stopped = true;
      continue;
    }
    Resume(i);
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  if (m_running > 0) return;
  std::erase_if(m_entries, [](Entry& e) {
    if (!e.stopped) return false;
    e.frame.destroy();
    return true;
  });
}

}  // namespace Tavrin::Engine
