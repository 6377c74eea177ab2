#pragma once
// Makes one primary pointer out of mouse and finger reports, in screen pixels
// (Screen's size) with y up from the bottom left. The first finger down drives
// the pointer until it lifts; other fingers, and the mouse while a finger holds
// the pointer (and the reverse), are ignored.
#include <cstdint>
#include <vector>

#include "engine/input/InputEvent.h"

namespace Tavrin::Engine {

class PointerMapper {
 public:
  enum class FingerPhase { Down, Move, Up };

  // The window's size in the units mouse reports use, which differ from pixels
  // on high-density displays. Until set, mouse reports are taken as pixels.
  void SetWindowSize(int width, int height);

  // Mouse reports: x right, y down from the window's top left.
  void MouseButton(bool pressed, float x, float y, std::vector<InputEvent>& out);
  void MouseMotion(float x, float y, std::vector<InputEvent>& out);
  // Finger reports: x and y in 0..1 over the window, y down from the top.
  void Finger(FingerPhase phase, int64_t fingerId, float x, float y, std::vector<InputEvent>& out);
  // The window lost focus: a held pointer is released where it is, since its
  // release would never arrive.
  void Cancel(std::vector<InputEvent>& out);

 private:
  enum class Holder { None, Mouse, Finger };

  Vec2 FromWindow(float x, float y) const;
  Vec2 FromNormalized(float x, float y) const;

  int m_windowWidth = 0, m_windowHeight = 0;
  Holder m_holder = Holder::None;
  int64_t m_finger = 0;
  Vec2 m_position;
};

}  // namespace Tavrin::Engine
