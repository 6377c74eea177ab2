#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace Tavrin::Onrush {

// The wave controller's class-wide run state: bundles spawn only while RUNNING.
enum class Onrush_State {
  RUNNING = 0,
  PAUSING = 1,
  FINISHED = 2,
};

}  // namespace Tavrin::Onrush

namespace Tavrin::Engine {

template <>
struct EnumNames<Onrush::Onrush_State> {
  using E = Onrush::Onrush_State;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::RUNNING, "RUNNING"},
      {E::PAUSING, "PAUSING"},
      {E::FINISHED, "FINISHED"},
  });
};

}  // namespace Tavrin::Engine
