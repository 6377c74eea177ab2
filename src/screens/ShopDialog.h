#pragma once
// The shop: a gun tab and a skill tab (the tab widget) under the coin count.
// While it shows, play stops (a pause claim, as every dialog that stops play
// takes); the pause is given back as soon as it begins to close, so a dialog
// that takes its place (the out-of-coin notice) holds play with a pause of its
// own, and again if it is disabled some other way. The coin count follows
// purchases and upgrades while it is enabled.
#include "dialogs/Dialog.h"
#include "engine/core/Object.h"
#include "flow/GameController.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Engine {
class Text;
}

namespace Tavrin::Plumeward {

class ShopDialog : public Panekit::Dialog, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  Engine::Ref<Engine::Text> m_coinCountingTxt;

  void Show() override;
  void Close() override;
  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override;
  void RegisterEvents() override;
  void UnregisterEvents() override;

  void UpdateCoinCounting();

  // The out-of-coin notice in the shop's place: what a failed buy or upgrade shows.
  static void ShowOutOfCoin();

 private:
  void OnCoinsChanged(const Engine::Payload&) { UpdateCoinCounting(); }

  GameController::PauseClaim m_pause;
  ActionEventDispatcher::EventHandler m_OnUpdateCoin{this, &ShopDialog::OnCoinsChanged};
};

}  // namespace Tavrin::Plumeward
