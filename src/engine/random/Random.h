#pragma once
// The game's random source: one RandomStream, so a seed gives the same game on
// every compiler and platform. Draws that are only a look take a stream of their
// own (RandomStream) and leave this one alone.
#include <cstdint>

#include "engine/math/Vector.h"

namespace Tavrin::Engine {

class Random {
 public:
  static void InitState(uint64_t seed);
  // [min, max) for integers; min when max <= min.
  static int Range(int min, int maxExclusive);
  // [min, max] for floats, both ends included.
  static float Range(float min, float maxInclusive);
  static float Value();  // [0, 1]
  static Vec3 InsideUnitSphere();
  static Vec2 InsideUnitCircle();
  static uint32_t NextU32();
};

}  // namespace Tavrin::Engine
