#pragma once
// The four states of an enemy; their names are also the animation states played.
#include <array>

#include "engine/core/EnumNames.h"

namespace Tavrin::Plumeward {

enum class EnemyState { Idle = 0, Walk = 1, Attack = 2, Dead = 3 };

}  // namespace Tavrin::Plumeward

namespace Tavrin::Engine {

template <>
struct EnumNames<Plumeward::EnemyState> {
  using E = Plumeward::EnemyState;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::Idle, "Idle"},
      {E::Walk, "Walk"},
      {E::Attack, "Attack"},
      {E::Dead, "Dead"},
  });
};

}  // namespace Tavrin::Engine
