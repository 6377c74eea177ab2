#include "engine/render/View.h"

#include "engine/render/Camera.h"

namespace Tavrin::Engine {

View View::Of(const Camera& camera, int outputWidth, int outputHeight) {
  auto ow = static_cast<float>(outputWidth), oh = static_cast<float>(outputHeight);
  const Rect& r = camera.rect;
  View v;
  // The camera's rect counts from the bottom; output pixels from the top.
  v.viewport = {r.x * ow, (1 - r.y - r.height) * oh, r.width * ow, r.height * oh};
  v.cameraPosition = camera.transform().position().XY();
  float worldHeight = camera.orthographicSize * 2, worldWidth = worldHeight * camera.aspect();
  if (worldWidth > 0 && worldHeight > 0)
    v.pixelsPerUnit = {v.viewport.width / worldWidth, v.viewport.height / worldHeight};
  return v;
}

}  // namespace Tavrin::Engine
