#include "foundation/ActionEventDispatcher.h"

namespace Tavrin::ActionEventDispatcher {

// Register and Remove change the listed handlers in place: a list that no post
// is iterating keeps its room, so listeners that come and go (pooled copies
// enabled and disabled) do not touch the heap. A post iterates a snapshot.
void ActionEventDispatcher::Register(std::string_view key, const EventHandler& handler) {
  auto it = _PoolEvent.find(key);
  if (it == _PoolEvent.end()) it = _PoolEvent.emplace(std::string(key), HandlerList{}).first;
  it->second.Add(handler);
  Engine::Log::Info("[Action Manager] Register the new event with ID: ", key);
}

void ActionEventDispatcher::Remove(std::string_view key, const EventHandler& handler) {
  auto it = _PoolEvent.find(key);
  if (it == _PoolEvent.end()) {
    Engine::Log::Info("[Action Manager] Not Found the event with ID: ", key);
    return;
  }
  it->second.Remove(handler);  // kept even when empty, until a post finds it so
  Engine::Log::Info("[Action Manager] Remove the event with ID: ", key);
}

void ActionEventDispatcher::Post(std::string_view key, const Engine::Payload& payload) {
  auto it = _PoolEvent.find(key);
  if (it == _PoolEvent.end()) return;
  if (it->second.Empty()) {
    _PoolEvent.erase(it);
    return;
  }
  const size_t listed = it->second.Count();
  // Handlers may post, register and remove, even erase this key: the call goes
  // on through the snapshot it began with.
  const size_t gone = it->second.Call(payload);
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
