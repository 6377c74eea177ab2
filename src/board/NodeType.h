#pragma once
// Units on Battle slots shoot; units on Static slots stand in reserve.
#include <array>

#include "engine/core/EnumNames.h"

namespace Tavrin::Plumeward {

enum class NodeType { Battle = 0, Static = 1 };

}  // namespace Tavrin::Plumeward

namespace Tavrin::Engine {

template <>
struct EnumNames<Plumeward::NodeType> {
  using E = Plumeward::NodeType;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({{E::Battle, "Battle"}, {E::Static, "Static"}});
};

}  // namespace Tavrin::Engine
