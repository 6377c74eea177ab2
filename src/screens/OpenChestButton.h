#pragma once
// The chest button of the HUD and the main screen: "x" and the number of
// chests waiting (thousands grouped), pulsing while there is one. It redraws
// when it first starts, on every enemy death (chests drop from kills) and
// whenever a chest is opened; the screen binds its click to its own
// open-chest action. Destroyed, it stops its own pulse (not other screens').
#include "engine/core/Component.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Engine {
class Text;
}

namespace Tavrin::Plumeward {

class ChestController;

class OpenChestButton : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  static constexpr float kPulseScale = 1.15f, kPulseTime = 0.2f, kPulseRate = 0.1f;

  Engine::Ref<Engine::Text> m_chestRemainingCountingTxt;

  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  void Start() override { UpdateUI(); }
  void OnDestroy() override;
  void RegisterEvents() override;
  void UnregisterEvents() override;

  void UpdateUI();

 private:
  void OnEnemyDie(const Engine::Payload&) { UpdateUI(); }

  ActionEventDispatcher::EventHandler m_OnEnemyDie{this, &OpenChestButton::OnEnemyDie};
  // The controller it listens to, so the very same one is left when it goes.
  Engine::Ref<ChestController> m_chests;
};

}  // namespace Tavrin::Plumeward
