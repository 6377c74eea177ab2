#pragma once
// Where a subsystem reaches a component of another, later one through an
// interface, without knowing its class: the component fills the slot while it
// lives, and the slot reads as empty once that component is destroyed.
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrin {

template <class Interface>
class InterfaceSlot {
 public:
  InterfaceSlot() = delete;

  template <class C>
  requires std::is_base_of_v<Interface, C> && std::is_base_of_v<Engine::Component, C>
  static void Fill(C* component) {
    s_owner = component;
    s_interface = component;
  }
  // Empties the slot if `component` is the one in it.
  template <class C>
  requires std::is_base_of_v<Interface, C> && std::is_base_of_v<Engine::Component, C>
  static void Clear(C* component) {
    if (s_owner.Get() != component) return;
    s_owner.Reset();
    s_interface = nullptr;
  }
  // The component in the slot, or null.
  static Interface* Get() { return s_owner.Get() ? s_interface : nullptr; }

 private:
  static inline Engine::Ref<Engine::Component> s_owner;
  static inline Interface* s_interface = nullptr;
};

}  // namespace Tavrin
