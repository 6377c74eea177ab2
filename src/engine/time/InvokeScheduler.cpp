#include "engine/time/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Tavrin::Engine {

void InvokeScheduler::Schedule(const Component& target, std::string_view method, float delay,
                               float rate) {
  m_entries.push_back({target.Id(), std::string(method), Time::time() + std::max(delay, 0.0f), rate,
                       m_nextOrder++, false});
}

void InvokeScheduler::Cancel(const Component& target) {
  for (auto& e : m_entries)
    if (e.target == target.Id()) e.cancelled = true;
}

void InvokeScheduler::Cancel(const Component& target, std::string_view method) {
  for (auto& e : m_entries)
    if (e.target == target.Id() && e.method == method) e.cancelled = true;
}

bool InvokeScheduler::IsPending(const Component& target, std::string_view method) const {
  return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
    return !e.cancelled && e.target == target.Id() && e.method == method;
  });
}

void InvokeScheduler::RunDue() {
  const double now = Time::time() + 1e-7;
  // Calls scheduled (or rescheduled) while this pass runs wait for the next
  // frame, so a repeating call fires at most once a frame.
  const uint64_t passStart = m_nextOrder;
  for (;;) {
    Entry* next = nullptr;
    for (auto& e : m_entries) {
      if (e.cancelled || e.dueAt > now || e.order >= passStart) continue;
      if (!next || e.dueAt < next->dueAt || (e.dueAt == next->dueAt && e.order < next->order)) next = &e;
    }
    if (!next) break;
    auto* target = static_cast<Component*>(Object::Resolve(next->target));
    if (!target) {
      next->cancelled = true;
      continue;
    }
    if (next->rate < 0) {
      next->cancelled = true;
    } else {
      next->dueAt += std::max(next->rate, 1e-4f);
      next->order = m_nextOrder++;
    }
    // Copy: the call may schedule more, moving the vector. The copy goes to a
    // kept buffer so a long method name costs no allocation once warmed up.
    m_calling.assign(next->method);
    if (!target->ReceiveMessage(m_calling))
      Log::Warning("Trying to Invoke method: ", m_calling, " couldn't be called.");
  }
  std::erase_if(m_entries, [](const Entry& e) { return e.cancelled; });
}

}  // namespace Tavrin::Engine
