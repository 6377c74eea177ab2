#include "engine/input/SdlInputBackend.h"

#include <SDL.h>

namespace Tavrin::Engine {

void SdlInputBackend::Feed(const SDL_Event& e) {
  using Phase = PointerMapper::FingerPhase;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as mouse reports; the finger events below carry them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      SyncWindowSize();
      m_pointer.MouseButton(e.type == SDL_MOUSEBUTTONDOWN, float(e.button.x), float(e.button.y), m_pending);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      SyncWindowSize();
      m_pointer.MouseMotion(float(e.motion.x), float(e.motion.y), m_pending);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // And the mouse may arrive as touches; the mouse events above carry it.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      Phase phase = e.type == SDL_FINGERDOWN ? Phase::Down : e.type == SDL_FINGERUP ? Phase::Up : Phase::Move;
      m_pointer.Finger(phase, e.tfinger.fingerId, e.tfinger.x, e.tfinger.y, m_pending);
      break;
    }
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
        m_pending.push_back(InputEvent::Key(KeyCode::Escape));
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) m_pointer.Cancel(m_pending);
      break;
    default:
      break;
  }
}

// The window may have been resized since the last mouse report.
void SdlInputBackend::SyncWindowSize() {
  if (!m_window) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(m_window, &w, &h);
  m_pointer.SetWindowSize(w, h);
}

void SdlInputBackend::TakeEvents(std::vector<InputEvent>& out) {
  out.insert(out.end(), m_pending.begin(), m_pending.end());
  m_pending.clear();
}

}  // namespace Tavrin::Engine
