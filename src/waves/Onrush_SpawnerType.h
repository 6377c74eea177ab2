#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace Tavrin::Onrush {

// SINGLE: one enemy, no wait. BUNDLE: totalEnemy enemies, a wait after each.
// DELAY: no enemy, one wait.
enum class Onrush_SpawnerType {
  SINGLE = 0,
  BUNDLE = 1,
  DELAY = 2,
};

}  // namespace Tavrin::Onrush

namespace Tavrin::Engine {

template <>
struct EnumNames<Onrush::Onrush_SpawnerType> {
  using E = Onrush::Onrush_SpawnerType;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::SINGLE, "SINGLE"},
      {E::BUNDLE, "BUNDLE"},
      {E::DELAY, "DELAY"},
  });
};

}  // namespace Tavrin::Engine
