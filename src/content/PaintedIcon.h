#pragma once
// HUD icons painted once per name and size, on a square of `size` pixels, as
// sprites of the main texture store named `name` followed by the size.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace Tavrin::Plumeward {

std::shared_ptr<const Engine::Sprite> PaintedIcon(std::string_view name, float size,
                                                  const std::function<void(Engine::Painter&, float)>& paint);

}  // namespace Tavrin::Plumeward
