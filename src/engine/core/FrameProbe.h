#pragma once
// Lets a profiler see where a frame goes: the application tells the probe as
// each stage of Application::Tick begins (see Application.h for the order), and
// once more with Done as the frame ends. The fixed-step stages come once per
// step. The engine reads no clock for it; the probe times what it likes.
#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Tavrin::Engine {

enum class FrameStage : uint8_t {
  Input,              // input services, the UI's events
  FixedUpdate,        // starts, then FixedUpdate
  FixedStepServices,  // state machines' physics handlers
  PhysicsStep,        // the physics step and its trigger calls
  FixedRoutines,      // routines waiting for the fixed step
  Update,             // starts, then Update
  UpdateServices,     // state machines' update handlers, the ad network
  Scheduled,          // scheduled calls and timed routines
  Tweens,
  LateUpdate,
  Destroys,           // deferred destroys and scene loads
  Render,
  Done,
};
inline constexpr int kFrameStageCount = static_cast<int>(FrameStage::Done);

template <>
struct EnumNames<FrameStage> {
  using E = FrameStage;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::Input, "Input"},
      {E::FixedUpdate, "FixedUpdate"},
      {E::FixedStepServices, "FixedStepServices"},
      {E::PhysicsStep, "PhysicsStep"},
      {E::FixedRoutines, "FixedRoutines"},
      {E::Update, "Update"},
      {E::UpdateServices, "UpdateServices"},
      {E::Scheduled, "Scheduled"},
      {E::Tweens, "Tweens"},
      {E::LateUpdate, "LateUpdate"},
      {E::Destroys, "Destroys"},
      {E::Render, "Render"},
      {E::Done, "Done"},
  });
};

class FrameProbe {
 public:
  virtual ~FrameProbe() = default;
  virtual void Entered(FrameStage stage) = 0;
};

}  // namespace Tavrin::Engine
