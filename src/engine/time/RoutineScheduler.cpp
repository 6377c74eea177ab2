/*
 * Keeps coroutine frames in pooled slots and resumes them as their waits end. Start takes over a
 * frame, files its slot under its owner and in start order, and resumes it at once; RunDue and
 * RunFixedStep later walk that order. End marks a slot and unlinks it from its owner, and Sweep
 * gives ended slots back after a pass. Thanks to this split, a body can start or stop routines,
 * itself included, while a pass is iterating.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Tavrin::Engine {
namespace {
// Accumulated frame times drift by a few ulps; a wait of 1 s after 60 frames
// of 1/60 s must still be over.
constexpr double kTimeEpsilon = 1e-7;

// A handle's id carries its slot, so finding it costs nothing.
uint32_t SlotOf(uint64_t id) { return static_cast<uint32_t>(id); }
}  // namespace

RoutineScheduler::RoutineScheduler() {
  m_slots.Reserve(256);
  m_order.reserve(256);
}

RoutineScheduler::~RoutineScheduler() {
  // Free slots are visited too; their frame is empty.
  for (auto& e : m_slots.all())
    if (e.frame) e.frame.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle frame = routine.Release();
  if (!frame) return {};
  if (const Component* host = frame.promise().host; host && host != &owner) {
    Log::Error("Timed routine not started: it belongs to '", host->gameObject().name(), "' but was started on '",
               owner.gameObject().name(), "'");
    frame.destroy();
    return {};
  }
  const uint32_t slot = m_slots.Take();
  // The serial fills the id's high half and skips 0, so no id equals the 0 of a free slot. Serial
  // 2 in slot 5 gives 0x200000005, from which SlotOf reads back 5.
  if (++m_nextSerial == 0) m_nextSerial = 1;
  const uint64_t id = static_cast<uint64_t>(m_nextSerial) << 32 | slot;
  Entry& e = m_slots[slot];
  e.frame = frame;
  e.owner = owner.Id();
  e.id = id;
  e.stopped = false;
  m_byOwner.Add(e.owner, slot, [this](uint32_t s) -> auto& { return m_slots[s].links; });
  // Listed before the first resume: a body that finishes at once is ended there, and Sweep only
  // reaches slots through this list.
  m_order.push_back(slot);
  Resume(slot);
  // Looked up again because the body may have grown the pool, leaving e dangling. A routine that
  // ended in its first run yields an empty handle.
  return m_slots[slot].stopped ? RoutineHandle{} : RoutineHandle{id};
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
  const uint32_t slot = SlotOf(handle.id);
  // A reused slot carries a newer serial, so an old handle no longer matches. An ended entry is
  // still found until the sweep.
  if (!handle || slot >= m_slots.all().size() || m_slots[slot].id != handle.id) return nullptr;
  return &m_slots[slot];
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (const Entry* e = Find(handle)) End(SlotOf(e->id));
}

void RoutineScheduler::StopAll(const Component& owner) {
  const ObjectId id = owner.Id();
  for (uint32_t slot = m_byOwner.First(id); slot != PerObjectLists::kNone;) {
    // Read first, since End unlinks the slot.
    const uint32_t next = m_slots[slot].links.next;
    if (m_slots[slot].owner == id) End(slot);
    slot = next;
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Entry* e = Find(handle);
  // The order matters: a stopped entry may have no frame left to ask.
  return e && !e->stopped && !e->frame.done();
}

size_t RoutineScheduler::RunningCount() const {
  return static_cast<size_t>(std::count_if(m_order.begin(), m_order.end(), [&](uint32_t slot) {
    return !m_slots[slot].stopped && !m_slots[slot].frame.done();
  }));
}

bool RoutineScheduler::IsDue(const Routine::promise_type& p) const {
  switch (p.wait) {
    case WaitKind::None: return true;
    case WaitKind::GameTime: return Time::time() + kTimeEpsilon >= p.resumeAt;
    case WaitKind::RealTime: return Time::unscaledTime() + kTimeEpsilon >= p.resumeAt;
    case WaitKind::NextFrame: return Time::frameCount() > p.frame;
    // Left to RunFixedStep.
    case WaitKind::FixedStep: return false;
  }
  return false;
}

void RoutineScheduler::Resume(uint32_t slot) {
  Routine::Handle frame = m_slots[slot].frame;
  // Cleared first, so that the wait found afterwards is one the body set during this run.
  frame.promise().wait = WaitKind::None;
  // A count rather than a flag: a body that calls Start nests another Resume inside this one.
  ++m_running;
  frame.resume();
  --m_running;
  // The body may have started routines, which can move the slots.
  if (frame.done()) End(slot);
}

void RoutineScheduler::End(uint32_t slot) {
  Entry& e = m_slots[slot];
  // A body that stops itself and then returns gets here twice; it must be counted and unlinked
  // once.
  if (e.stopped) return;
  e.stopped = true;
  ++m_ended;
  m_byOwner.Remove(e.owner, slot, [this](uint32_t s) -> auto& { return m_slots[s].links; });
  // A frame on the call stack is destroyed by the next sweep.
  if (m_running == 0) {
    e.frame.destroy();
    e.frame = {};
  }
}

void RoutineScheduler::RunDue() {
  // Routines started during this pass wait for the next one.
  const size_t count = m_order.size();
  // Indexed because a body may append to m_order and reallocate it.
  for (size_t i = 0; i < count; ++i) {
    const uint32_t slot = m_order[i];
    Entry& e = m_slots[slot];
    if (e.stopped) continue;
    if (!Object::Resolve(e.owner))
      End(slot);
    else if (IsDue(e.frame.promise()))
      Resume(slot);
  }
  Sweep();
}

void RoutineScheduler::RunFixedStep() {
  const size_t count = m_order.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t slot = m_order[i];
    Entry& e = m_slots[slot];
    // Stopped is tested first, as such an entry may have lost its frame.
    if (e.stopped || e.frame.promise().wait != WaitKind::FixedStep) continue;
    if (!Object::Resolve(e.owner))
      End(slot);
    else
      Resume(slot);
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  if (m_running > 0 || m_ended == 0) return;
  size_t kept = 0;
  for (uint32_t slot : m_order) {
    Entry& e = m_slots[slot];
    if (!e.stopped) {
      // Compacts in place and keeps start order: 4, 7, 9 with 7 ended becomes 4, 9.
      m_order[kept++] = slot;
      continue;
    }
    if (e.frame) e.frame.destroy();
    e.frame = {};
    e.id = 0;  // stale handles find nothing
    m_slots.Give(slot);
  }
  m_order.resize(kept);
  m_ended = 0;
}

}  // namespace Tavrin::Engine
