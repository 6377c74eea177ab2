#pragma once
// The level's game state; its values double as bus ids.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace Tavrin::Plumeward {

enum class GameState { Starting = 0, Playing = 1, Pausing = 2, Gameover = 3, Completed = 4 };

}  // namespace Tavrin::Plumeward

namespace Tavrin::Engine {

template <>
struct EnumNames<Plumeward::GameState> {
  using E = Plumeward::GameState;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::Starting, "Starting"},
      {E::Playing, "Playing"},
      {E::Pausing, "Pausing"},
      {E::Gameover, "Gameover"},
      {E::Completed, "Completed"},
  });
};

}  // namespace Tavrin::Engine
