#pragma once
// The per-frame callbacks of a component, and which of them a component class
// overrides, found at compile time: the world lists a component only for the
// phases it takes part in, so one that overrides none costs nothing per frame.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Tavrin::Engine {

class Component;

enum class FramePhase : uint8_t { FixedUpdate, Update, LateUpdate };
inline constexpr size_t kFramePhaseCount = 3;

constexpr uint8_t FramePhaseBit(FramePhase phase) { return static_cast<uint8_t>(1u << static_cast<unsigned>(phase)); }

// &T::Update has the type of Component's own (empty) callback exactly when no
// class between Component and T overrides it. Anything else (an override, an
// overload set, a hidden name) counts as taking part.
template <class T>
constexpr uint8_t FramePhasesOf() {
  using Inherited = void (Component::*)();
  uint8_t phases = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>; })
    phases |= FramePhaseBit(FramePhase::FixedUpdate);
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Inherited>; })
    phases |= FramePhaseBit(FramePhase::Update);
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; })
    phases |= FramePhaseBit(FramePhase::LateUpdate);
  return phases;
}

}  // namespace Tavrin::Engine
