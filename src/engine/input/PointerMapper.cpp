/*
 * Merges mouse and finger reports into one stream of pointer events. A press makes its source the
 * holder, and an Up is sent only when a holder lets go or is cancelled, so each Up closes an
 * earlier Down.
 */
#include "engine/input/PointerMapper.h"

#include "engine/render/Screen.h"

namespace Tavrin::Engine {

void PointerMapper::SetWindowSize(int width, int height) {
  m_windowWidth = width;
  m_windowHeight = height;
}

// Scales before flipping y: with an 800x600 window and a 1600x1200 screen, (200, 150) becomes
// (400, 1200 - 300) = (400, 900).
Vec2 PointerMapper::FromWindow(float x, float y) const {
  float sx = m_windowWidth > 0 ? float(Screen::width()) / m_windowWidth : 1.0f;
  float sy = m_windowHeight > 0 ? float(Screen::height()) / m_windowHeight : 1.0f;
  return {x * sx, Screen::height() - y * sy};
}

Vec2 PointerMapper::FromNormalized(float x, float y) const {
  return {x * Screen::width(), (1.0f - y) * Screen::height()};
}

void PointerMapper::MouseButton(bool pressed, float x, float y, std::vector<InputEvent>& out) {
  if (m_holder == Holder::Finger) return;
  m_position = FromWindow(x, y);
  // A repeated press, or a release without a press, moves m_position but sends nothing.
  if (pressed && m_holder == Holder::None) {
    m_holder = Holder::Mouse;
    out.push_back(InputEvent::Down(m_position));
  } else if (!pressed && m_holder == Holder::Mouse) {
    m_holder = Holder::None;
    out.push_back(InputEvent::Up(m_position));
  }
}

// Needs no held button, so hovering also sends moves.
void PointerMapper::MouseMotion(float x, float y, std::vector<InputEvent>& out) {
  if (m_holder == Holder::Finger) return;
  m_position = FromWindow(x, y);
  out.push_back(InputEvent::Move(m_position));
}

void PointerMapper::Finger(FingerPhase phase, int64_t fingerId, float x, float y, std::vector<InputEvent>& out) {
  if (phase == FingerPhase::Down) {
    if (m_holder != Holder::None) return;
    m_holder = Holder::Finger;
    m_finger = fingerId;
    m_position = FromNormalized(x, y);
    out.push_back(InputEvent::Down(m_position));
    return;
  }
  // Also drops what a finger still reports after Cancel, until a new Down.
  if (m_holder != Holder::Finger || fingerId != m_finger) return;
  m_position = FromNormalized(x, y);
  if (phase == FingerPhase::Move) {
    out.push_back(InputEvent::Move(m_position));
  } else {
    m_holder = Holder::None;
    out.push_back(InputEvent::Up(m_position));
  }
}

void PointerMapper::Cancel(std::vector<InputEvent>& out) {
  // Without a holder there is no press to end.
  if (m_holder == Holder::None) return;
  m_holder = Holder::None;
  out.push_back(InputEvent::Up(m_position));
}

}  // namespace Tavrin::Engine
