#pragma once
// What a backend reports, in the order it happened. Positions are screen pixels
// with y up from the bottom left, the convention Camera::ScreenToWorldPoint takes.
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {

enum class InputEventType { PointerDown, PointerMove, PointerUp, KeyDown };

struct InputEvent {
  InputEventType type = InputEventType::PointerMove;
  Vec2 position;                   // pointer events
  KeyCode key = KeyCode::Escape;   // key events

  static constexpr InputEvent Down(Vec2 p) { return {InputEventType::PointerDown, p}; }
  static constexpr InputEvent Move(Vec2 p) { return {InputEventType::PointerMove, p}; }
  static constexpr InputEvent Up(Vec2 p) { return {InputEventType::PointerUp, p}; }
  static constexpr InputEvent Key(KeyCode k) { return {InputEventType::KeyDown, {}, k}; }
  constexpr bool operator==(const InputEvent&) const = default;
};

}  // namespace Tavrin::Engine
