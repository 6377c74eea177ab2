#pragma once
// A button behaviour: when first started it takes the Button on its object
// and answers its clicks with OnButtonClick, until it is destroyed.
#include "engine/core/Component.h"

namespace Tavrin::Engine {
class Button;
}

namespace Tavrin::Panekit {

class BtnBase : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> button;

  void Start() override;
  void OnDestroy() override;

 protected:
  virtual void OnButtonClick() {}
};

}  // namespace Tavrin::Panekit
