#pragma once
// One entry of the HUD's list of running boosters: the booster's icon and its
// countdown. An entry whose booster ends hides its countdown and goes.
#include "progression/BoosterCountdownEntry.h"

namespace Tavrin::Engine {
class UiImage;
}

namespace Tavrin::Plumeward {

class ActiveBoosterItem : public BoosterCountdownEntry {
 public:
  Engine::Ref<Engine::UiImage> m_boosterIcon;

  // Nothing without a controller or its asset. Shows the icon, then binds: a
  // running booster starts the countdown at once, an expired one ends it.
  void UpdateUI(BoosterController* boosterCtr);

 protected:
  void OnBoosterEnded() override;
};

}  // namespace Tavrin::Plumeward
