#pragma once
// This frame's input, for game code. Button 0 is the primary pointer: the left
// mouse button or the first finger on a touch screen; other buttons never
// report. Everything reads as released, at (0, 0), while no InputService exists.
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {

class Input {
 public:
  static bool GetMouseButtonDown(int button);  // went down this frame
  static bool GetMouseButton(int button);      // is down now
  static bool GetMouseButtonUp(int button);    // went up this frame
  // Screen pixels, y up from the bottom left; z is 0.
  static Vec3 mousePosition();
  static bool GetKeyDown(KeyCode key);  // went down this frame

  // While an overlay (a full-screen ad, a consent form) has taken the input,
  // game code reads the pointer as released and no key as pressed; the UI's
  // pointer routing still sees them, so the overlay on top answers. The
  // overlay that takes it gives it back.
  static void SetTakenByOverlay(bool taken) { s_takenByOverlay = taken; }
  static bool takenByOverlay() { return s_takenByOverlay; }

 private:
  static inline bool s_takenByOverlay = false;
};

}  // namespace Tavrin::Engine
