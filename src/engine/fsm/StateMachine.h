#pragma once
// A state machine over a named enumeration, owned by a component (usually a
// member of it). The owner fills a table of handlers per state; by convention
// they are its methods <State>_Enter, <State>_Update, <State>_FixedUpdate and
// <State>_Exit, and any of them may be missing:
//
//   StateMachine<EnemyState> m_fsm{*this};
//   void Awake() override {
//     m_fsm.Bind(EnemyState::Walk, *this, nullptr, &Enemy::Walk_Update, &Enemy::Walk_FixedUpdate,
//                &Enemy::Walk_Exit);
//   }
//
// ChangeState runs the old state's exit, then the new state's enter, at once;
// changing to the current state does nothing. The update handler of the current
// state runs every frame after Update (frame step 3), the fixed-update handler
// every fixed step after FixedUpdate (step 2), both only while the owner is
// active and enabled. The machine stops with its owner.
#include <array>
#include <functional>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace Tavrin::Engine {

class StateMachineService;

class StateMachineBase {
 public:
  StateMachineBase(const StateMachineBase&) = delete;
  StateMachineBase& operator=(const StateMachineBase&) = delete;

  // Null once the owner is gone.
  Component* owner() const { return m_owner.Get(); }

 protected:
  // Joins the running StateMachineService.
  explicit StateMachineBase(Component& owner);
  virtual ~StateMachineBase();

 private:
  friend class StateMachineService;
  virtual void RunUpdate() = 0;
  virtual void RunFixedUpdate() = 0;

  Ref<Component> m_owner;
  StateMachineService* m_service = nullptr;
  size_t m_slot = 0;  // place in the service's list
};

template <NamedEnum E>
class StateMachine final : public StateMachineBase {
 public:
  using Callback = std::function<void()>;
  struct Handlers {
    Callback enter, update, fixedUpdate, exit;
  };

  explicit StateMachine(Component& owner) : StateMachineBase(owner) {}

  void Bind(E state, Handlers handlers) {
    if (int i = IndexOf(state); i >= 0) m_handlers[static_cast<size_t>(i)] = std::move(handlers);
  }

  // Member functions of the owner; null for a handler the state does not have.
  template <class Owner>
  void Bind(E state, Owner& owner, std::type_identity_t<void (Owner::*)()> enter,
            std::type_identity_t<void (Owner::*)()> update, std::type_identity_t<void (Owner::*)()> fixedUpdate,
            std::type_identity_t<void (Owner::*)()> exit) {
    auto call = [&owner](void (Owner::*method)()) -> Callback {
      if (!method) return {};
      return [&owner, method] { (owner.*method)(); };
    };
    Bind(state, Handlers{call(enter), call(update), call(fixedUpdate), call(exit)});
  }

  void ChangeState(E next) {
    int to = IndexOf(next);
    if (to < 0) return;
    if (m_exiting >= 0) {
      // The exit handler would run again for a state that is already leaving.
      Log::Warning("StateMachine: change to ", EnumName(next), " during the exit of ", NameAt(m_exiting),
                   " is ignored");
      return;
    }
    if (to == m_current) return;
    if (m_current >= 0) {
      m_exiting = m_current;
      Call(m_handlers[static_cast<size_t>(m_current)].exit);
      m_exiting = -1;
    }
    m_current = to;
    Call(m_handlers[static_cast<size_t>(to)].enter);
  }

  bool hasState() const { return m_current >= 0; }
  // The current state; the first enumerator before any change.
  E state() const { return EnumValueAt<E>(m_current >= 0 ? static_cast<size_t>(m_current) : 0); }

 private:
  static int IndexOf(E state) {
    for (size_t i = 0; i < EnumCount<E>(); ++i)
      if (EnumValueAt<E>(i) == state) return static_cast<int>(i);
    Log::Error("StateMachine: ", EnumName(state), " is not in the name table of its enumeration");
    return -1;
  }
  static std::string NameAt(int index) { return EnumName(EnumValueAt<E>(static_cast<size_t>(index))); }
  static void Call(const Callback& handler) {
    if (handler) handler();
  }

  void RunUpdate() override {
    if (m_current >= 0) Call(m_handlers[static_cast<size_t>(m_current)].update);
  }
  void RunFixedUpdate() override {
    if (m_current >= 0) Call(m_handlers[static_cast<size_t>(m_current)].fixedUpdate);
  }

  std::array<Handlers, EnumCount<E>()> m_handlers{};
  int m_current = -1;
  int m_exiting = -1;
};

}  // namespace Tavrin::Engine
