#pragma once
// The game's scenes; a scene's name is its enumerator's name.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace Tavrin::Plumeward {

enum class GameScene { Loading = 0, DataTransfer = 1, Menu = 2, Gameplay = 3 };

}  // namespace Tavrin::Plumeward

namespace Tavrin::Engine {

template <>
struct EnumNames<Plumeward::GameScene> {
  using E = Plumeward::GameScene;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::Loading, "Loading"},
      {E::DataTransfer, "DataTransfer"},
      {E::Menu, "Menu"},
      {E::Gameplay, "Gameplay"},
  });
};

}  // namespace Tavrin::Engine
