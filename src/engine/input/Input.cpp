/*
 * Answers game code's polls from whichever InputService is current at the call.
 */
#include "engine/input/Input.h"

#include "engine/input/InputService.h"

namespace Tavrin::Engine {
namespace {
// Null covers every case that reads as released: another button, an overlay, or no service.
const InputService* PrimaryPointer(int button) {
  return button == 0 && !Input::takenByOverlay() ? InputService::Current() : nullptr;
}
}

bool Input::GetMouseButtonDown(int button) {
  auto* s = PrimaryPointer(button);
  return s && s->pointerDown();
}

bool Input::GetMouseButton(int button) {
  auto* s = PrimaryPointer(button);
  return s && s->pointerHeld();
}

bool Input::GetMouseButtonUp(int button) {
  auto* s = PrimaryPointer(button);
  return s && s->pointerUp();
}

// Unlike buttons and keys, the position stays readable while an overlay has the input.
Vec3 Input::mousePosition() {
  auto* s = InputService::Current();
  return s ? Vec3(s->pointerPosition()) : Vec3{};
}

bool Input::GetKeyDown(KeyCode key) {
  auto* s = InputService::Current();
  return s && !takenByOverlay() && s->keyDown(key);
}

}  // namespace Tavrin::Engine
