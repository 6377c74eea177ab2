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
  // Listeners destroyed without removing themselves leave here.
  it->second.RemoveGone();
  paramOut = it->second;
  if (paramOut.Empty()) {
    _PoolEvent.erase(it);
    return;
  }
  // Handlers may post, register and remove; this call keeps its own list.
  HandlerList list = paramOut;
  list.Invoke(payload);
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
