#pragma once
// The action event bus: event ids (enumerators, keyed by name) to handler lists.
// A post calls the list it found when it began, as a multicast delegate does:
// handlers registered or removed meanwhile count from the next post. A post skips
// the listeners destroyed without removing themselves and drops them from the
// list; when no listener was left it ends as a post on an empty list does.
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/EnumNames.h"
#include "engine/core/Handler.h"
#include "engine/core/Payload.h"
#include "engine/log/Log.h"
#include "foundation/Singleton.h"

namespace Tavrin::ActionEventDispatcher {

using EventHandler = Engine::Handler<const Engine::Payload&>;
using HandlerList = Engine::Event<const Engine::Payload&>;

// The text of an id that is not an enumerator, for the refusal message.
template <class Id>
std::string IdText(const Id& id) {
  if constexpr (std::is_arithmetic_v<Id>)
    return std::to_string(id);
  else if constexpr (std::is_convertible_v<const Id&, std::string_view>)
    return std::string(std::string_view(id));
  else
    return "?";
}

// Logs the refusal of a non-enumeration id; false for such ids.
template <class Id>
bool CheckEnumId(const Id& id) {
  if constexpr (std::is_enum_v<Id>) {
    static_assert(Engine::NamedEnum<Id>, "bus ids need an EnumNames table");
    return true;
  } else {
    Engine::Log::Error(IdText(id), "Must be Enum Type !!!");
    return false;
  }
}

class ActionEventDispatcher : public Singleton<ActionEventDispatcher> {
 public:
  // Each returns the dispatcher, or null when the id is refused.
  template <class Id>
  ActionEventDispatcher* RegisterEvent(Id id, const EventHandler& handler) {
    if (!CheckEnumId(id)) return nullptr;
    if constexpr (std::is_enum_v<Id>) Register(Engine::EnumKeyOf(id).View(), handler);
    return this;
  }
  template <class Id>
  ActionEventDispatcher* RemoveEvent(Id id, const EventHandler& handler) {
    if (!CheckEnumId(id)) return nullptr;
    if constexpr (std::is_enum_v<Id>) Remove(Engine::EnumKeyOf(id).View(), handler);
    return this;
  }
  template <class Id>
  ActionEventDispatcher* PostEvent(Id id, const Engine::Payload& payload = {}) {
    if (!CheckEnumId(id)) return nullptr;
    if constexpr (std::is_enum_v<Id>) Post(Engine::EnumKeyOf(id).View(), payload);
    return this;
  }
  ActionEventDispatcher* Clear();

  // For inspection: whether a key is in the map, and its handler count.
  bool HasKey(std::string_view key) const { return _PoolEvent.find(key) != _PoolEvent.end(); }
  size_t HandlerCount(std::string_view key) const;

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  void Register(std::string_view key, const EventHandler& handler);
  void Remove(std::string_view key, const EventHandler& handler);
  void Post(std::string_view key, const Engine::Payload& payload);

  std::unordered_map<std::string, HandlerList, KeyHash, std::equal_to<>> _PoolEvent;
};

}  // namespace Tavrin::ActionEventDispatcher
