#pragma once
#include <vector>

#include "engine/input/InputEvent.h"

namespace Tavrin::Engine {

// A source of input events: the platform (SDL) or a script.
class InputBackend {
 public:
  virtual ~InputBackend() = default;
  // Called once a frame, at its start: appends the events that arrived since
  // the last call, oldest first, and forgets them.
  virtual void TakeEvents(std::vector<InputEvent>& out) = 0;
};

}  // namespace Tavrin::Engine
