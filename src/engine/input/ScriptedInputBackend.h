#pragma once
// Input written ahead, frame by frame, for tests and the autoplay bot. Calls add
// events to the frame being written; EndFrame closes it. Each frame's input step
// delivers the oldest written frame, so
//   script.PressAt({100, 200}).EndFrame().MoveTo({300, 200}).EndFrame().Release();
// presses in the next frame, drags in the one after and releases in the third,
// while PressAt(p).Release() presses and releases inside one frame.
#include <cstddef>
#include <deque>
#include <vector>

#include "engine/input/InputBackend.h"

namespace Tavrin::Engine {

class ScriptedInputBackend final : public InputBackend {
 public:
  ScriptedInputBackend& PressAt(Vec2 screen);
  ScriptedInputBackend& MoveTo(Vec2 screen);
  // Lifts the pointer where it was last put.
  ScriptedInputBackend& Release();
  ScriptedInputBackend& PressBack();
  // Closes the frame being written; with none open, writes an empty frame.
  ScriptedInputBackend& EndFrame();
  // Closes the frame being written, then writes `frames` empty ones.
  ScriptedInputBackend& Idle(int frames);

  // Frames written and not yet delivered.
  std::size_t pendingFrames() const { return m_frames.size(); }

  void TakeEvents(std::vector<InputEvent>& out) override;

 private:
  void Add(InputEvent event);

  std::deque<std::vector<InputEvent>> m_frames;
  bool m_open = false;  // the last written frame still takes events
  Vec2 m_position;
};

}  // namespace Tavrin::Engine
