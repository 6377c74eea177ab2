#pragma once
// Input from SDL. The main loop hands every event it polls to Feed; mouse
// button 1 and fingers drive the primary pointer, Escape and the Android back
// button are KeyCode::Escape.
#include <vector>

#include "engine/input/InputBackend.h"
#include "engine/input/PointerMapper.h"

union SDL_Event;
struct SDL_Window;

namespace Tavrin::Engine {

class SdlInputBackend final : public InputBackend {
 public:
  // Mouse reports are scaled from the window's size to the pixels of Screen;
  // without a window they are taken as pixels. The window is not owned.
  explicit SdlInputBackend(SDL_Window* window = nullptr) : m_window(window) {}

  // Events other than mouse, finger, key and focus events are ignored.
  void Feed(const SDL_Event& event);

  void TakeEvents(std::vector<InputEvent>& out) override;

 private:
  void SyncWindowSize();

  SDL_Window* m_window;
  PointerMapper m_pointer;
  std::vector<InputEvent> m_pending;
};

}  // namespace Tavrin::Engine
