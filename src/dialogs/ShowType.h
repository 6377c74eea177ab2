/*
 * Numbers the policies for showing a dialog and pairs each number with its name as text, so a
 * policy can be named as well as stored by value.
 */
#pragma once
// How a dialog is shown while another one is current.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace Tavrin::Panekit {

enum class ShowType {
  NOT_SHOW_WHEN_OTHER_ACTIVE = 0,
  REPLACE_CURRENT = 1,
  STACK = 2,
  SHOW_PREVIOUS = 3,
  OVER_CURRENT = 4,
};

}  // namespace Tavrin::Panekit

namespace Tavrin::Engine {

template <>
struct EnumNames<Panekit::ShowType> {
  using E = Panekit::ShowType;
  // Holds one pair per policy; an added enumerator needs its own pair here.
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::NOT_SHOW_WHEN_OTHER_ACTIVE, "NOT_SHOW_WHEN_OTHER_ACTIVE"},
      {E::REPLACE_CURRENT, "REPLACE_CURRENT"},
      {E::STACK, "STACK"},
      {E::SHOW_PREVIOUS, "SHOW_PREVIOUS"},
      {E::OVER_CURRENT, "OVER_CURRENT"},
  });
};

}  // namespace Tavrin::Engine
