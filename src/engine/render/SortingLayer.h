#pragma once
// The engine's sorting layers, in drawing order: everything on a later layer is
// drawn over everything on an earlier one, whatever the sorting orders.
#include <array>
#include <string_view>

namespace Tavrin::Engine {

class SortingLayer {
 public:
  static constexpr std::array<std::string_view, 5> kNames{"Background", "Default", "Gameplay", "Effect", "UI"};
  static constexpr int kDefaultValue = 1;

  static constexpr int layerCount() { return static_cast<int>(kNames.size()); }
  // Position in the drawing order, or -1 for a name that is not a layer.
  static constexpr int GetLayerValueFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
      if (kNames[i] == name) return static_cast<int>(i);
    return -1;
  }
  // Empty for a value that is not a layer.
  static constexpr std::string_view GetLayerNameFromValue(int value) {
    return value >= 0 && value < layerCount() ? kNames[static_cast<size_t>(value)] : std::string_view{};
  }
};

}  // namespace Tavrin::Engine
