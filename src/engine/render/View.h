#pragma once
// Where a camera puts world points on a render output: pixels, y down from
// the output's top left.
#include "engine/math/Vector.h"
#include "engine/render/Screen.h"

namespace Tavrin::Engine {

class Camera;

struct View {
  Rect viewport;            // the camera's rect on the output
  Vec2 cameraPosition;      // world point at the viewport's centre
  Vec2 pixelsPerUnit{1, 1};

  Vec2 WorldToPixel(Vec3 p) const {
    return {viewport.x + viewport.width * 0.5f + (p.x - cameraPosition.x) * pixelsPerUnit.x,
            viewport.y + viewport.height * 0.5f - (p.y - cameraPosition.y) * pixelsPerUnit.y};
  }

  static View Of(const Camera& camera, int outputWidth, int outputHeight);
};

}  // namespace Tavrin::Engine
