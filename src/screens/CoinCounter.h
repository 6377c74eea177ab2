#pragma once
// The HUD's coin count: the player record's coins in the short format, redrawn
// whenever it is enabled and on every bus event that follows a change of coins
// (purchases, upgrades, repairs, rewards, UPDATE_COIN, a level start).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Engine {
class Text;
}

namespace Tavrin::Plumeward {

class CoinCounter : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  Engine::Ref<Engine::Text> m_coinTxt;

  void OnEnable() override;
  void OnDisable() override { UnregisterEvents(); }
  void RegisterEvents() override;
  void UnregisterEvents() override;
  void Redraw();

 private:
  void OnCoinsChanged(const Engine::Payload&) { Redraw(); }

  ActionEventDispatcher::EventHandler m_OnUpdateCoin{this, &CoinCounter::OnCoinsChanged};
};

}  // namespace Tavrin::Plumeward
