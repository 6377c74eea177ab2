#pragma once
// The loading screen's bar and "Loading...NN%" text.
#include "engine/core/Component.h"

namespace Tavrin::Engine {
class Text;
class UiImage;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class LoadingUI : public Engine::Component {
 public:
  Engine::Ref<Engine::UiImage> m_slider;  // a filled image
  Engine::Ref<Engine::Text> m_progressTxt;

  void UpdateUI(float loadingProgress);
};

}  // namespace Tavrin::Plumeward
