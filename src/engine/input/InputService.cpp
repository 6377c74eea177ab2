#include "engine/input/InputService.h"

namespace Tavrin::Engine {
InputService::InputService(Application& app, InputBackend& backend)
    : SingleService(app, "InputService"), m_backend(backend) {}

InputService::~InputService() { Retire(); }

void InputService::OnInput() {
  m_down = m_up = false;
  m_keysDown.reset();
  m_events.clear();
  m_backend.TakeEvents(m_events);
  for (const InputEvent& e : m_events) Apply(e);
}

void InputService::Apply(const InputEvent& e) {
  switch (e.type) {
    case InputEventType::PointerDown:
      m_position = e.position;
      // A second source pressing while the pointer is already down is not a new press.
      if (!m_held) m_held = m_down = true;
      break;
    case InputEventType::PointerMove:
      m_position = e.position;
      break;
    case InputEventType::PointerUp:
      m_position = e.position;
      // A release whose press we never saw (it began outside the window) is dropped.
      if (m_held) {
        m_held = false;
        m_up = true;
      }
      break;
    case InputEventType::KeyDown:
      m_keysDown.set(static_cast<int>(e.key));
      break;
  }
}

}  // namespace Tavrin::Engine
