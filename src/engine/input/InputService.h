#pragma once
// Turns a backend's events into this frame's pointer and key state, in frame
// step 1, and answers Input's static queries while it exists.
#include <bitset>
#include <vector>

#include "engine/core/SingleService.h"
#include "engine/input/InputBackend.h"

namespace Tavrin::Engine {

class InputService final : public SingleService<InputService> {
 public:
  // Joins app's frames and becomes the one Input reads (one is in use at a
  // time, SingleService.h). The backend is not owned; both app and backend
  // must outlive the service.
  InputService(Application& app, InputBackend& backend);
  ~InputService() override;
  void OnInput() override;

  // A press and a release inside one frame give both pointerDown and pointerUp;
  // pointerHeld tells whether the pointer is down after the frame's last event.
  bool pointerDown() const { return m_down; }
  bool pointerHeld() const { return m_held; }
  bool pointerUp() const { return m_up; }
  Vec2 pointerPosition() const { return m_position; }
  bool keyDown(KeyCode key) const { return m_keysDown.test(static_cast<int>(key)); }

 private:
  void Apply(const InputEvent& event);

  InputBackend& m_backend;
  std::vector<InputEvent> m_events;  // reused each frame
  bool m_down = false, m_held = false, m_up = false;
  Vec2 m_position;
  std::bitset<kKeyCodeCount> m_keysDown;
};

}  // namespace Tavrin::Engine
