#pragma once
// A fixed scatter for procedural art: the same number in -1..1 for the same
// (index, salt) on every run, so copies of a shape can differ from each other
// without drawing on the game's random source (which would shift every draw
// the game makes after them).
#include <cmath>

namespace Tavrin::Plumeward {

inline float ArtScatter(int index, int salt) {
  const float s = std::sin(static_cast<float>(index) * 12.9898f + static_cast<float>(salt) * 78.233f) * 43758.5453f;
  return (s - std::floor(s)) * 2 - 1;
}

}  // namespace Tavrin::Plumeward
