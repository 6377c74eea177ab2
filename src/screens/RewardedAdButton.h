#pragma once
// A button that asks for a rewarded video. While one is ready it is
// interactive and shows its ready face; while none is (still loading, being
// watched, or no ad service at all) it stays in place, greyed and not
// interactive, its notice saying so instead of its ready face: never hidden
// and never silent. It looks every frame, so it comes alive the frame an ad
// loads.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrin::Engine {
class Button;
class SceneObject;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class RewardedAdButton : public Engine::Component {
 public:
  static constexpr std::string_view kNotReady = "AD NOT READY";

  Engine::Ref<Engine::Button> button;
  // Either may be left empty.
  Engine::Ref<Engine::SceneObject> readyFace;
  Engine::Ref<Engine::SceneObject> notReadyNotice;

  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace Tavrin::Plumeward
