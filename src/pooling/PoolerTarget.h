#pragma once
// The group a pooler serves; every request of the game uses NONE.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace Tavrin::Cistern {

enum class PoolerTarget {
  NONE = 0,
  PLAYER = 1,
  AI = 2,
  AISPAWN = 3,
  VFX = 4,
  COLLECTABLE = 5,
  OTHER = 6,
};

}  // namespace Tavrin::Cistern

namespace Tavrin::Engine {

template <>
struct EnumNames<Cistern::PoolerTarget> {
  using E = Cistern::PoolerTarget;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::NONE, "NONE"},
      {E::PLAYER, "PLAYER"},
      {E::AI, "AI"},
      {E::AISPAWN, "AISPAWN"},
      {E::VFX, "VFX"},
      {E::COLLECTABLE, "COLLECTABLE"},
      {E::OTHER, "OTHER"},
  });
};

}  // namespace Tavrin::Engine
