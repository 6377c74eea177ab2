#pragma once
// Scales a sprite to span the main camera's width (fitX) and/or height (fitY),
// plus the offsets, through Helper::FitSpriteToScreen: at creation unless
// isOverride (something else calls Fit when it is ready), and on every Fit().
// Build it inactive and set its fields first: creation is its Awake. A missing
// or gone sprite renderer fits nothing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrin::Engine {
class SpriteRenderer;
}

namespace Tavrin::Plumeward {

class ScreenFitter : public Engine::Component {
 public:
  Engine::Ref<Engine::SpriteRenderer> sp;
  bool resetScale = false, fitX = false, fitY = false;
  float offsetX = 0, offsetY = 0;
  bool isOverride = false;

  void Awake() override;
  void Fit();
};

}  // namespace Tavrin::Plumeward
