#pragma once
// The façade every component uses to reach the bus. The component argument is
// the caller: a handler it registers lives no longer than it (a member handler
// lives as long as its own target), so a listener that goes without removing
// its handlers is skipped by later posts instead of being called.
#include "foundation/ActionEventDispatcher.h"

namespace Tavrin::ActionEventDispatcher {

// Implemented by listening components: build handler objects once, keep them in
// fields, register on enable, and remove the very same objects on disable.
class IActionEventDispatcher {
 public:
  virtual ~IActionEventDispatcher() = default;
  virtual void RegisterEvents() = 0;
  virtual void UnregisterEvents() = 0;
};

class ActionManagerExtension {
 public:
  template <class C, class Id>
  static ActionEventDispatcher* RegisterActionEvent(const C* component, Id id, const EventHandler& h) {
    ActionEventDispatcher* bus = Check(id);
    if (!bus) return nullptr;
    if constexpr (std::is_base_of_v<Engine::Object, C>) return bus->RegisterEvent(id, h.BoundTo(component));
    return bus->RegisterEvent(id, h);
  }
  template <class Id>
  static ActionEventDispatcher* RemoveActionEvent(const void* /*component*/, Id id, const EventHandler& h) {
    ActionEventDispatcher* bus = Check(id);
    return bus ? bus->RemoveEvent(id, h) : nullptr;
  }
  template <class Id>
  static ActionEventDispatcher* PostActionEvent(const void* /*component*/, Id id,
                                                const Engine::Payload& payload = {}) {
    ActionEventDispatcher* bus = Check(id);
    return bus ? bus->PostEvent(id, payload) : nullptr;
  }
  static void Clear(const void* /*component*/) {
    if (auto* bus = ActionEventDispatcher::Ins()) bus->Clear();
  }

 private:
  template <class Id>
  static ActionEventDispatcher* Check(const Id& id) {
    if (!CheckEnumId(id)) return nullptr;
    ActionEventDispatcher* bus = ActionEventDispatcher::Ins();
    if (!bus) Engine::Log::Error("[Action Event] Action Event Dispatcher Is Null!");
    return bus;
  }
};

}  // namespace Tavrin::ActionEventDispatcher
