#pragma once
// The main screen's controller: its coin count and the actions of its buttons.
// The coin text is filled at creation and redrawn on every bus event that
// follows a change of coins while the screen is enabled (rewards, boosters,
// and the shop's purchases and upgrades, which the menu opens too). When
// enabled it also asks the audio player to listen; when first started it loops
// the menu music and posts UPDATE_COIN. Dialogs open only when no other is
// showing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Engine {
class Text;
}

namespace Tavrin::Plumeward {

class MainUI : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  Engine::Ref<Engine::Text> m_coinCountingTxt;

  void Awake() override { UpdateCoinCounting(); }
  void OnEnable() override;
  void OnDisable() override { UnregisterEvents(); }
  void Start() override;
  void RegisterEvents() override;
  void UnregisterEvents() override;

  void PlayGame();
  void OpenBoosterDialog();
  void OpenQuestDialog();
  void OpenRateUsDialog();
  // Only with a chest to open.
  void OpenChestDialog();

  void UpdateCoinCounting();

 private:
  void OnCoinsChanged(const Engine::Payload&) { UpdateCoinCounting(); }

  ActionEventDispatcher::EventHandler m_OnUpdateCoin{this, &MainUI::OnCoinsChanged};
};

}  // namespace Tavrin::Plumeward
