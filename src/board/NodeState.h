#pragma once
// Whether a board slot holds a unit. The zero value means occupied.
#include <array>

#include "engine/core/EnumNames.h"

namespace Tavrin::Plumeward {

enum class NodeState { Full = 0, Empty = 1 };

}  // namespace Tavrin::Plumeward

namespace Tavrin::Engine {

template <>
struct EnumNames<Plumeward::NodeState> {
  using E = Plumeward::NodeState;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({{E::Full, "Full"}, {E::Empty, "Empty"}});
};

}  // namespace Tavrin::Engine
