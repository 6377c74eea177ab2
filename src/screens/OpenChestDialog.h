#pragma once
// Opens the newest chest, for its price in coins or for a rewarded ad. Shown
// by the chest buttons' actions of the HUD and the main screen while a chest
// waits. It shows the price and the player's coins (short currency format)
// and "x" with the chests left (thousands grouped); the texts are written
// when it shows, so a reward dialog stacked over it and closed again finds
// them fresh.
//
// It stops play while shown, taking the pause only when play is not paused
// already, and keeping play stopped should something resume it underneath;
// it gives back on close (or when destroyed unclosed) only what it took, so a
// level already paused, won or lost stays so.
//
// Paying: nothing unless the player has the current chest's price; then the
// price is taken and the chest opens, in one save. The ad: the dialog asks
// for a rewarded video and opens the chest when the reward of that request is
// earned; a reward earned for some other screen's ad opens nothing. The ad
// button is always there; while no rewarded video is ready it is greyed,
// says so (RewardedAdButton) and does nothing.
#include "dialogs/Dialog.h"
#include "engine/core/Object.h"
#include "flow/GameController.h"

namespace Tavrin {
class AdsController;
}
namespace Tavrin::Engine {
class SceneObject;
class Text;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class ChestController;

class OpenChestDialog : public Panekit::Dialog {
 public:
  Engine::Ref<Engine::Text> m_openPriceTxt;
  Engine::Ref<Engine::Text> m_coinCountingTxt;
  Engine::Ref<Engine::Text> m_chestAmountRemainingTxt;
  Engine::Ref<Engine::SceneObject> m_watchAdButton;

  int openPrice() const { return m_openPrice; }

  void Awake() override;
  void Show() override;
  void Close() override;
  void Update() override;
  void OnDestroy() override;

  void OpenUseCoin();
  void OpenChestUseAds();
  // Opens the current chest without charging; the price shown becomes the
  // next chest's (unchanged after the last).
  void OpenChest();

 private:
  void UpdateTexts();
  void OnUserReward();

  Engine::Ref<ChestController> m_chestController;
  Engine::Ref<AdsController> m_ads;
  int m_openPrice = 0;
  bool m_adRequested = false;
  GameController::PauseClaim m_pause;
};

}  // namespace Tavrin::Plumeward
