#pragma once
// One stream of the engine's generator (xoshiro128** seeded through SplitMix64),
// for draws that must not touch the game's own source: Random is the game's
// stream; looks such as a camera shake keep a stream of their own, so the seeded
// game draws the same numbers whether or not they run.
#include <cstdint>

#include "engine/math/Vector.h"

namespace Tavrin::Engine {

class RandomStream {
 public:
  RandomStream() = default;  // a fixed start state, the same as an unseeded Random
  explicit RandomStream(uint64_t seed) { InitState(seed); }

  void InitState(uint64_t seed);
  // [min, max) for integers; min when max <= min.
  int Range(int min, int maxExclusive);
  // [min, max] for floats, both ends included.
  float Range(float min, float maxInclusive);
  float Value();  // [0, 1]
  Vec3 InsideUnitSphere();
  Vec2 InsideUnitCircle();
  uint32_t NextU32();

 private:
  uint32_t m_s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x6A09E667u};
};

}  // namespace Tavrin::Engine
