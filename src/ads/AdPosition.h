/*
 * Defines the banner positions and the names that stand for them in text.
 */
#pragma once
// Where the banner sits on the screen.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace Tavrin {

enum class AdPosition {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6,
};

}  // namespace Tavrin

namespace Tavrin::Engine {

template <>
struct EnumNames<AdPosition> {
  using E = AdPosition;
  // Pairs each position with its name; a position added to the enum needs a row here to have one
  // too.
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::Top, "Top"},
      {E::Bottom, "Bottom"},
      {E::TopLeft, "TopLeft"},
      {E::TopRight, "TopRight"},
      {E::BottomLeft, "BottomLeft"},
      {E::BottomRight, "BottomRight"},
      {E::Center, "Center"},
  });
};

}  // namespace Tavrin::Engine
