#pragma once
// One booster in the booster shop: icon, description and price, and either
// its buy button or, while it runs, its remaining time. The dialog binds the
// buy button's click.
#include "progression/BoosterCountdownEntry.h"

namespace Tavrin::Engine {
class Button;
class SceneObject;
class Text;
class UiImage;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class BoosterShopItemUI : public BoosterCountdownEntry {
 public:
  Engine::Ref<Engine::UiImage> m_boosterIcon;
  Engine::Ref<Engine::Text> m_descriptionTxt;
  Engine::Ref<Engine::Text> m_priceTxt;
  // Holds the countdown.
  Engine::Ref<Engine::SceneObject> m_timeArea;
  Engine::Ref<Engine::Button> buyingBtn;

  // Nothing without a controller or its asset. The time area while the booster
  // is active, the buy button while not; then binds (its countdown starts, or
  // it ends at once).
  void UpdateUI(BoosterController* boosterCtr);

 protected:
  void OnCountdownStarted() override { ShowRunning(true); }
  void OnBoosterEnded() override { ShowRunning(false); }

 private:
  void ShowRunning(bool running);
};

}  // namespace Tavrin::Plumeward
