#include "foundation/ActionEventDispatcher.h"

namespace Tavrin::ActionEventDispatcher {

void ActionEventDispatcher::Register(std::string_view key, const EventHandler& handler) {
  auto it = _PoolEvent.find(key);
  paramOut = it != _PoolEvent.end() ? it->second : HandlerList{};
  paramOut.Add(handler);
  if (it != _PoolEvent.end())
    it->second = paramOut;
  else
    _PoolEvent.emplace(std::string(key), paramOut);
  Engine::Log::Info("[Action Manager] Register the new event with ID: ", key);
}

void ActionEventDispatcher::Remove(std::string_view key, const EventHandler& handler) {
  auto it = _PoolEvent.find(key);
  if (it == _PoolEvent.end()) {
    paramOut = HandlerList{};
    Engine::Log::Info("[Action Manager] Not Found the event with ID: ", key);
    return;
  }
  paramOut = it->second;
  paramOut.Remove(handler);
  it->second = paramOut;  // kept even when empty, until a post finds it so
  Engine::Log::Info("[Action Manager] Remove the event with ID: ", key);
}

void ActionEventDispatcher::Post(std::string_view key, const Engine::Payload& payload) {
  auto it = _PoolEvent.find(key);
  if (it == _PoolEvent.end()) {
    paramOut = HandlerList{};
    return;
  }
  paramOut = it->second;
  if (paramOut.Empty()) {
    _PoolEvent.erase(it);
    return;
  }
  const size_t listed = paramOut.Count();
  // Handlers may post, register and remove, and so overwrite paramOut: the
  // call goes on through the list it began with.
  const size_t gone = paramOut.Call(payload);
  // Listeners destroyed without removing themselves leave here. When none was
  // left, nothing ran: the post ends as one on an empty list does.
  if (gone != 0) {
    auto again = _PoolEvent.find(key);
    if (gone == listed) {
      if (again != _PoolEvent.end()) _PoolEvent.erase(again);
      return;
    }
    if (again != _PoolEvent.end()) again->second.RemoveGone();
  }
  Engine::Log::Info("[Action Manager] Post the event with ID: ", key);
}

ActionEventDispatcher* ActionEventDispatcher::Clear() {
  _PoolEvent.clear();
  return this;
}

size_t ActionEventDispatcher::HandlerCount(std::string_view key) const {
  auto it = _PoolEvent.find(key);
  return it == _PoolEvent.end() ? 0 : it->second.Count();
}

}  // namespace Tavrin::ActionEventDispatcher
