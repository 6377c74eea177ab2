#pragma once
// Shows the fader's animator state as the alpha of its full-screen image:
// clear when idle, darkening while fading out, covered, clearing while fading in.
#include "engine/core/Component.h"

namespace Tavrin::Engine {
class Animator;
class UiImage;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class FaderCurtain : public Engine::Component {
 public:
  static constexpr const char* kIdleState = "ScreenFader_In";
  static constexpr const char* kFadingOutState = "ScreenFader_FadingOut";
  static constexpr const char* kFadingInState = "ScreenFader_FadingIn";

  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::UiImage> image;

  void LateUpdate() override;
};

}  // namespace Tavrin::Plumeward
