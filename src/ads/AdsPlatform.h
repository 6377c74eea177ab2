#pragma once
// The ad network a build is made for.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace Tavrin {

enum class AdsPlatform : int32_t { Admob = 0, Other = 1 };

}  // namespace Tavrin

namespace Tavrin::Engine {

template <>
struct EnumNames<AdsPlatform> {
  using E = AdsPlatform;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({{E::Admob, "Admob"}, {E::Other, "Other"}});
};

}  // namespace Tavrin::Engine
