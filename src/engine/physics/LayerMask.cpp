/*
 * Holds the program-wide table of layer names and turns names into indices and masks. SetLayerName
 * fills the table, and the lookups search it, so names must be set before masks are made from
 * them.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <string>

#include "engine/log/Log.h"

namespace Tavrin::Engine {
namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
  // Built on first use, so static initialisers elsewhere can call in. The other 31 names start
  // empty.
  static std::array<std::string, LayerMask::kLayerCount> names{"Default"};
  return names;
}

}  // namespace

bool LayerMask::SetLayerName(int layer, std::string_view name) {
  if (layer < 1 || layer >= kLayerCount) {
    Log::Error("LayerMask: cannot name layer ", layer, " '", name, "': layers 1..31 take names");
    return false;
  }
  if (name.empty()) {
    Log::Error("LayerMask: layer ", layer, " needs a non-empty name");
    return false;
  }
  int existing = NameToLayer(name);
  // Giving a layer the name it already has is allowed.
  if (existing >= 0 && existing != layer) {
    Log::Error("LayerMask: cannot name layer ", layer, " '", name, "': layer ", existing, " has that name");
    return false;
  }
  Names()[static_cast<size_t>(layer)] = name;
  return true;
}

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would match the first of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  // The view points into the table and does not survive a renaming of the layer.
  return Names()[static_cast<size_t>(layer)];
}

// Names on layers 3 and 5 give 8 | 32 = 40.
LayerMask LayerMask::MaskOf(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    if (layer < 0)
      Log::Warning("LayerMask.GetMask: no layer is named '", name, "'");
    else
      mask = mask | Of(layer);
  }
  return mask;
}

}  // namespace Tavrin::Engine
