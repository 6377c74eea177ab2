#pragma once
// What the board is doing: nothing, animating a merge (input shut out), or
// following a carried unit.
#include <array>

#include "engine/core/EnumNames.h"

namespace Tavrin::Plumeward {

enum class BoardState { None = 0, Merging = 1, Dragging = 2 };

}  // namespace Tavrin::Plumeward

namespace Tavrin::Engine {

template <>
struct EnumNames<Plumeward::BoardState> {
  using E = Plumeward::BoardState;
  static constexpr auto entries =
      std::to_array<EnumEntry<E>>({{E::None, "None"}, {E::Merging, "Merging"}, {E::Dragging, "Dragging"}});
};

}  // namespace Tavrin::Engine
