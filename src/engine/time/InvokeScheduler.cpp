#include "engine/time/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Tavrin::Engine {

void InvokeScheduler::Schedule(const Component& target, std::string_view method, float delay,
                               float rate) {
  const uint32_t slot = m_slots.Take();
  Entry& e = m_slots[slot];
  e.target = target.Id();
  e.method.assign(method);  // a reused slot keeps its buffer
  e.dueAt = Time::time() + std::max(delay, 0.0f);
  e.rate = rate;
  e.order = m_nextOrder++;
  e.live = true;
  m_byTarget.Add(e.target, slot, [this](uint32_t s) -> auto& { return m_slots[s].links; });
}

void InvokeScheduler::Free(uint32_t slot) {
  Entry& e = m_slots[slot];
  m_byTarget.Remove(e.target, slot, [this](uint32_t s) -> auto& { return m_slots[s].links; });
  e.live = false;
  m_slots.Give(slot);
}

template <class Match>
void InvokeScheduler::CancelWhere(ObjectId target, Match match) {
  for (uint32_t slot = m_byTarget.First(target); slot != PerObjectLists::kNone;) {
    const uint32_t next = m_slots[slot].links.next;
    if (m_slots[slot].target == target && match(m_slots[slot])) Free(slot);
    slot = next;
  }
}

void InvokeScheduler::Cancel(const Component& target) {
  CancelWhere(target.Id(), [](const Entry&) { return true; });
}

void InvokeScheduler::Cancel(const Component& target, std::string_view method) {
  CancelWhere(target.Id(), [&](const Entry& e) { return e.method == method; });
}

bool InvokeScheduler::IsPending(const Component& target, std::string_view method) const {
  const ObjectId id = target.Id();
  for (uint32_t slot = m_byTarget.First(id); slot != PerObjectLists::kNone; slot = m_slots[slot].links.next)
    if (m_slots[slot].target == id && m_slots[slot].method == method) return true;
  return false;
}

void InvokeScheduler::RunDue() {
  const double now = Time::time() + 1e-7;
  // Calls scheduled (or rescheduled) while this pass runs wait for the next
  // frame, so a repeating call fires at most once a frame.
  const uint64_t passStart = m_nextOrder;
  for (;;) {
    Entry* next = nullptr;
    for (auto& e : m_slots.all()) {
      if (!e.live || e.dueAt > now || e.order >= passStart) continue;
      if (!next || e.dueAt < next->dueAt || (e.dueAt == next->dueAt && e.order < next->order)) next = &e;
    }
    if (!next) break;
    const auto slot = static_cast<uint32_t>(next - m_slots.all().data());
    auto* target = static_cast<Component*>(Object::Resolve(next->target));
    if (!target) {
      Free(slot);
      continue;
    }
    // Copy: the call may schedule more, moving the slots. The copy goes to a
    // kept buffer so a long method name costs no allocation once warmed up.
    m_calling.assign(next->method);
    if (next->rate < 0) {
      Free(slot);
    } else {
      next->dueAt += std::max(next->rate, 1e-4f);
      next->order = m_nextOrder++;
    }
    if (!target->ReceiveMessage(m_calling))
      Log::Warning("Trying to Invoke method: ", m_calling, " couldn't be called.");
  }
}

}  // namespace Tavrin::Engine
