#pragma once
// Calls scheduled by method name, once or repeating, in game time. Cancelling
// or querying one component's calls costs only its own calls.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/PerObjectLists.h"
#include "engine/core/SlotPool.h"

namespace Tavrin::Engine {

class Component;

class InvokeScheduler {
 public:
  InvokeScheduler() { m_slots.Reserve(128); }

  // rate < 0: once.
  void Schedule(const Component& target, std::string_view method, float delay, float rate);
  void Cancel(const Component& target);
  void Cancel(const Component& target, std::string_view method);
  bool IsPending(const Component& target, std::string_view method) const;

  // Makes every call that is due, in the order they fall due.
  void RunDue();

 private:
  struct Entry {
    ObjectId target;
    std::string method;
    double dueAt = 0;
    float rate = -1;
    uint64_t order = 0;
    bool live = false;  // false: a free slot
    PerObjectLists::Links links;
  };
  template <class Match>
  void CancelWhere(ObjectId target, Match match);
  void Free(uint32_t slot);

  SlotPool<Entry> m_slots;
  PerObjectLists m_byTarget;
  std::string m_calling;  // name of the call being made
  uint64_t m_nextOrder = 0;
};

}  // namespace Tavrin::Engine
