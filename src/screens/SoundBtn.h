#pragma once
// The click sound of a button: every click of the button on its object plays
// the audio data's button-click clip through the kept audio player. Without a
// player, or before the clips exist, a click is silent.
#include "dialogs/BtnBase.h"

namespace Tavrin::Engine {
class Button;
}

namespace Tavrin::Plumeward {

class SoundBtn : public Panekit::BtnBase {
 public:
  // The one line a screen needs: gives `button` its click sound, once.
  static SoundBtn* AddTo(Engine::Button& button);

 protected:
  void OnButtonClick() override;
};

}  // namespace Tavrin::Plumeward
