#pragma once
// A 64-bit FNV-1a hash of a run's final state, for determinism tests that compare
// it with a constant. Values go in by their bits, so the hash depends neither on
// pointers nor on how a platform prints floats; -0 and +0 hash alike.
#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/math/Vector.h"

namespace Tavrin::Testing {

class StateHash {
 public:
  void Add(uint64_t value) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(value >> (8 * i)));
  }
  void Add(float value) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(value == 0 ? 0.0f : value))); }
  void Add(Engine::Vec2 v) {
    Add(v.x);
    Add(v.y);
  }
  void Add(Engine::Vec3 v) {
    Add(v.x);
    Add(v.y);
    Add(v.z);
  }
  void Add(std::string_view text) {
    Add(static_cast<uint64_t>(text.size()));
    for (char c : text) Byte(static_cast<uint8_t>(c));
  }
  uint64_t value() const { return m_hash; }

 private:
  void Byte(uint8_t b) { m_hash = (m_hash ^ b) * 0x100000001B3ull; }
  uint64_t m_hash = 0xCBF29CE484222325ull;
};

}  // namespace Tavrin::Testing
