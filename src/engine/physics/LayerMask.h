#pragma once
// The 32 physics layers. A scene object's layer() is an index 0..31; layers get
// names once, at start-up, for the whole program (layer 0 is "Default"). A
// LayerMask is a set of layers, as queries and collision rules take them.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Tavrin::Engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(uint32_t bits) : m_bits(bits) {}
  static constexpr LayerMask Everything() { return LayerMask(~0u); }
  // The mask of one layer; empty for an index outside 0..31.
  static constexpr LayerMask Of(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask(1u << layer) : LayerMask();
  }

  constexpr uint32_t value() const { return m_bits; }
  constexpr bool Contains(int layer) const { return (m_bits & Of(layer).m_bits) != 0; }
  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(m_bits | o.m_bits); }
  constexpr bool operator==(const LayerMask&) const = default;

  // Names a layer. Refused, with an error naming the layer, for an index outside
  // 1..31, an empty name or a name another layer already has.
  static bool SetLayerName(int layer, std::string_view name);
  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer or an index outside 0..31.
  static std::string_view LayerToName(int layer);

  // The mask of the named layers, e.g. GetMask("Enemy", "Shield"). An unknown
  // name is skipped with a warning that names it.
  template <class... Names>
  static LayerMask GetMask(const Names&... names) {
    return MaskOf({std::string_view(names)...});
  }

 private:
  static LayerMask MaskOf(std::initializer_list<std::string_view> names);

  uint32_t m_bits = 0;
};

}  // namespace Tavrin::Engine
