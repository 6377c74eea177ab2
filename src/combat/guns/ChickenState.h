#pragma once
// The two states of a unit; their names are also the animation states played.
#include <array>

#include "engine/core/EnumNames.h"

namespace Tavrin::Plumeward {

enum class ChickenState { Idle = 0, Shoot = 1 };

}  // namespace Tavrin::Plumeward

namespace Tavrin::Engine {

template <>
struct EnumNames<Plumeward::ChickenState> {
  using E = Plumeward::ChickenState;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({{E::Idle, "Idle"}, {E::Shoot, "Shoot"}});
};

}  // namespace Tavrin::Engine
