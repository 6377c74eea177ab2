#pragma once
// A region of a texture, with its size in world units.
#include <string>

#include "engine/math/Vector.h"

namespace Tavrin::Engine {

struct Sprite {
  std::string name;
  int texture = -1;  // TextureStore id; -1 = plain rectangle in the renderer's colour
  // Pixel region of the texture, from its top left corner (y down).
  int x = 0, y = 0, width = 0, height = 0;
  float pixelsPerUnit = 100;
  // The point placed at the object's position, 0..1 from the region's bottom left.
  Vec2 pivot{0.5f, 0.5f};

  Vec2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

struct Bounds {
  Vec3 center;
  Vec3 extents;  // half the size
  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
};

}  // namespace Tavrin::Engine
