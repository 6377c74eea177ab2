/*
 * Queues scripted input as a deque of per-frame event lists: the writing calls append at the back
 * through Add or push whole frames, and TakeEvents removes one list from the front per call.
 */
#include "engine/input/ScriptedInputBackend.h"

namespace Tavrin::Engine {

ScriptedInputBackend& ScriptedInputBackend::PressAt(Vec2 screen) {
  // Kept across frames for a later Release.
  m_position = screen;
  Add(InputEvent::Down(screen));
  return *this;
}

ScriptedInputBackend& ScriptedInputBackend::MoveTo(Vec2 screen) {
  m_position = screen;
  Add(InputEvent::Move(screen));
  return *this;
}

ScriptedInputBackend& ScriptedInputBackend::Release() {
  Add(InputEvent::Up(m_position));
  return *this;
}

ScriptedInputBackend& ScriptedInputBackend::PressBack() {
  Add(InputEvent::Key(KeyCode::Escape));
  return *this;
}

ScriptedInputBackend& ScriptedInputBackend::EndFrame() {
  if (!m_open) m_frames.emplace_back();
  m_open = false;
  return *this;
}

ScriptedInputBackend& ScriptedInputBackend::Idle(int frames) {
  m_open = false;
  for (int i = 0; i < frames; ++i) m_frames.emplace_back();
  return *this;
}

void ScriptedInputBackend::TakeEvents(std::vector<InputEvent>& out) {
  if (m_frames.empty()) return;
  out.insert(out.end(), m_frames.front().begin(), m_frames.front().end());
  m_frames.pop_front();
  // The frame just delivered may be the one still open; with the flag left set, Add would call
  // back() on an empty deque.
  if (m_frames.empty()) m_open = false;
}

void ScriptedInputBackend::Add(InputEvent event) {
  if (!m_open) {
    m_frames.emplace_back();
    m_open = true;
  }
  m_frames.back().push_back(event);
}

}  // namespace Tavrin::Engine
