#pragma once
// Calls scheduled by method name, once or repeating, in game time.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Tavrin::Engine {

class Component;

class InvokeScheduler {
 public:
  InvokeScheduler() { m_entries.reserve(128); }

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
    double dueAt;
    float rate;
    uint64_t order;
    bool cancelled;
  };
  std::vector<Entry> m_entries;
  std::string m_calling;  // name of the call being made
  uint64_t m_nextOrder = 0;
};

}  // namespace Tavrin::Engine
