#pragma once
// The demo screen (--demo): sprites on two sorting layers with an animated
// bird, a panel of widgets (tabs, a fill bar, a slider, buttons, texts in two
// sizes) and a dialog that opens and closes with each animation in turn.
#include <string_view>

namespace Tavrin::Engine {
class SceneManager;
}
namespace Tavrin::Panekit {
class DialogTypesSO;
}

namespace Tavrin::Plumeward {

inline constexpr std::string_view kDemoScene = "Demo";

// `dialogs` is the template table loaded at start-up; it must outlive the scene.
void RegisterDemoScene(Engine::SceneManager& scenes, const Panekit::DialogTypesSO& dialogs);

}  // namespace Tavrin::Plumeward
