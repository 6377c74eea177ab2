#pragma once
// Callbacks that compare equal when they call the same member function on the
// same object, however and whenever they were built, and multicast lists of them.
//
// Lifetimes: a member handler on an engine object (an Object) holds the
// object's handle, so once the object is destroyed the handler is gone: calling
// it does nothing and lists drop it at their next invocation. A listener that
// forgets to remove itself is skipped, never called through freed memory.
// A free callable, or a member of any other class, has no owner unless bound
// to one (BoundTo); without one it is called as long as it is listed, and its
// captures must outlive the listing.
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace Tavrin::Engine {

template <class... Args>
class Handler {
 public:
  Handler() = default;

  template <class T>
  Handler(T* target, void (T::*method)(Args...)) : m_target(target), m_invoke(&InvokeMember<T>) {
    static_assert(sizeof(method) <= sizeof(m_method), "member function pointer too large");
    std::memcpy(m_method.data(), &method, sizeof(method));
    if constexpr (std::is_base_of_v<Object, T>)
      if (target) m_owner = static_cast<const Object*>(target)->Id();
  }

  // A free callable. Equal only to copies of this very handler.
  template <class F>
    requires std::is_invocable_v<F&, Args...> && (!std::is_same_v<std::decay_t<F>, Handler>)
  static Handler From(F&& f) {
    Handler h;
    h.m_callable = std::make_shared<std::function<void(Args...)>>(std::forward<F>(f));
    h.m_invoke = &InvokeCallable;
    return h;
  }

  // A copy that lives no longer than `owner`, for a handler without an owner of
  // its own; a member handler on an engine object keeps its target as owner.
  // Equality is unchanged by binding.
  Handler BoundTo(const Object* owner) const {
    Handler h = *this;
    if (owner && h.m_owner.generation == 0) h.m_owner = owner->Id();
    return h;
  }

  // Does nothing once the owner is gone.
  void operator()(Args... args) const { TryCall(args...); }
  // False, calling nothing, when the owner is gone.
  bool TryCall(Args... args) const {
    if (IsGone()) return false;
    if (m_invoke) m_invoke(*this, args...);
    return true;
  }
  explicit operator bool() const { return m_invoke != nullptr; }
  // Its owner was destroyed; it will never call anything again.
  bool IsGone() const { return m_owner.generation != 0 && !Object::Resolve(m_owner); }

  // Same object and member (or the very same callable); owners do not count.
  bool operator==(const Handler& o) const {
    if (m_callable || o.m_callable) return m_callable == o.m_callable;
    return m_target == o.m_target && m_invoke == o.m_invoke && m_method == o.m_method;
  }

 private:
  template <class T>
  static void InvokeMember(const Handler& h, Args... args) {
    void (T::*method)(Args...);
    std::memcpy(&method, h.m_method.data(), sizeof(method));
    (static_cast<T*>(h.m_target)->*method)(args...);
  }
  static void InvokeCallable(const Handler& h, Args... args) { (*h.m_callable)(args...); }

  void* m_target = nullptr;
  ObjectId m_owner;  // none: never gone
  std::array<unsigned char, 2 * sizeof(void*)> m_method{};
  void (*m_invoke)(const Handler&, Args...) = nullptr;
  std::shared_ptr<std::function<void(Args...)>> m_callable;
};

// An ordered multicast list with value semantics: invoking iterates a snapshot,
// so handlers may add and remove freely; changes take effect from the next
// invocation. A list that nobody shares or iterates changes in place and keeps
// its room, so adding and removing the same handlers over and over (a pooled
// copy enabled and disabled) touches the heap only while the list grows; a
// shared or iterated one is copied first. Each invocation first drops the
// handlers whose owner is gone; one that goes during the invocation is
// skipped, and dropped by the next.
template <class... Args>
class Event {
 public:
  using HandlerType = Handler<Args...>;

  void Add(const HandlerType& h) {
    if (!Exclusive()) {
      auto next = std::make_shared<std::vector<HandlerType>>();
      if (m_list) {
        next->reserve(m_list->size() + 1);
        *next = *m_list;
      }
      m_list = std::move(next);
    }
    m_list->push_back(h);
  }

  // Removes the most recently added equal handler; nothing if none is equal.
  void Remove(const HandlerType& h) {
    if (!m_list) return;
    for (size_t i = m_list->size(); i-- > 0;) {
      if ((*m_list)[i] == h) {
        if (!Exclusive()) m_list = std::make_shared<std::vector<HandlerType>>(*m_list);
        m_list->erase(m_list->begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  void Invoke(Args... args) {
    RemoveGone();
    Call(args...);
  }
  // Invoke without dropping the gone first; they are skipped and counted, so
  // a caller that may touch the list afterwards can drop them then.
  size_t Call(Args... args) const {
    if (!m_list) return 0;
    // A handler may destroy this list's owner: nothing here is touched after the calls.
    std::shared_ptr<const std::vector<HandlerType>> snapshot = m_list;
    size_t gone = 0;
    for (const auto& h : *snapshot)
      if (!h.TryCall(args...)) ++gone;
    return gone;
  }

  // Drops every handler whose owner is gone; true when there was one.
  bool RemoveGone() {
    if (!m_list) return false;
    const auto isGone = [](const HandlerType& h) { return h.IsGone(); };
    if (std::none_of(m_list->begin(), m_list->end(), isGone)) return false;
    if (Exclusive()) {
      m_list->erase(std::remove_if(m_list->begin(), m_list->end(), isGone), m_list->end());
      return true;
    }
    auto next = std::make_shared<std::vector<HandlerType>>();
    next->reserve(m_list->size());
    std::remove_copy_if(m_list->begin(), m_list->end(), std::back_inserter(*next), isGone);
    m_list = std::move(next);
    return true;
  }

  template <class T>
  void Add(T* target, void (T::*method)(Args...)) { Add(HandlerType(target, method)); }
  template <class F>
    requires std::is_invocable_v<F&, Args...> && (!std::is_same_v<std::decay_t<F>, HandlerType>)
  HandlerType Add(F&& f) {
    auto h = HandlerType::From(std::forward<F>(f));
    Add(h);
    return h;
  }
  template <class T>
  void Remove(T* target, void (T::*method)(Args...)) { Remove(HandlerType(target, method)); }

  void Clear() { m_list.reset(); }
  size_t Count() const { return m_list ? m_list->size() : 0; }
  bool Empty() const { return Count() == 0; }

 private:
  // Only this list holds it: no copy of the event shares it, no invocation iterates it.
  bool Exclusive() const { return m_list && m_list.use_count() == 1; }

  std::shared_ptr<std::vector<HandlerType>> m_list;
};

}  // namespace Tavrin::Engine
