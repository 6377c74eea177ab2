#pragma once
// On phones only, each time it is enabled: centres the object on the main
// camera (z 0) and scales it to the visible area counted at 100 units per
// world unit (W x H). The object's scale ratio r = x / y is its shape: a
// screen wider than that (W / H > r) gets (H x r - 255, H - 255), a narrower
// one (W, W / r). Tablets, and a screen without a size, leave it untouched.
//
// Rules the fit keeps:
// - The 255 margin is taken only while both sides stay above 0; a visible
//   area too small for it fits (H x r, H) instead of a mirrored or empty scale.
// - The z scale is the object's own, never 0 (a zero depth scale cannot be
//   inverted).
// - An object of zero x or y scale has no shape to keep: it is left untouched,
//   with a warning naming it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrin::Engine {
class Camera;
}

namespace Tavrin::Plumeward {

class ResolutionFitter : public Engine::Component {
 public:
  static constexpr float kUnitsPerWorldUnit = 100;
  static constexpr float kMargin = 255;

  void OnEnable() override;

 private:
  Engine::Ref<Engine::Camera> m_cam;
};

}  // namespace Tavrin::Plumeward
