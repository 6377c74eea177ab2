#pragma once
// What the shield's two HUD buttons share: the level's shield, their redraw on
// a level start (and replay) and on skill upgrades, and the out-of-coin notice
// when a press finds too few coins. Without a shield they show nothing and a
// press does nothing.
//
// When first started a button takes the game controller's shield, when there
// is a game controller, then redraws.
#include <functional>

#include "combat/shield/Shield.h"
#include "engine/core/Component.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Plumeward {

class ShieldButton : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  Shield* shield() const { return m_shield.Get(); }
  // For a shield that no game controller holds (tests, a sample screen); a
  // game controller's shield replaces it when the button first starts.
  void SetShield(Shield* shield) { m_shield = shield; }

  virtual void UpdateUI() = 0;
  // Replaces any dialog on screen.
  void ShowOutOfCoinDialog();

  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  void Start() override;
  void RegisterEvents() override;
  void UnregisterEvents() override;

 protected:
  // For a press: redraw on success, the notice on too few coins. Both find a
  // button destroyed meanwhile and then do nothing.
  std::function<void()> RedrawCallback();
  std::function<void()> OutOfCoinCallback();

  void OnRedrawEvent(const Engine::Payload&) { UpdateUI(); }

  ActionEventDispatcher::EventHandler m_OnRedraw{this, &ShieldButton::OnRedrawEvent};

 private:
  Engine::Ref<Shield> m_shield;
};

}  // namespace Tavrin::Plumeward
