#pragma once
// Where content sits inside a rect: text in its box, children in a layout group.
#include "engine/math/Vector.h"

namespace Tavrin::Engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// The share of the free space left of and above the content: x 0 (left) to 1
// (right), y 0 (top) to 1 (bottom).
inline Vec2 AlignmentFractions(TextAnchor anchor) {
  int i = static_cast<int>(anchor);
  return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

}  // namespace Tavrin::Engine
