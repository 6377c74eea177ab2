#pragma once
// Whether the invincible-shield booster runs, as of the last booster update on
// the bus: false until the first SKILL_BOOSTER_UPDATE after it is enabled.
#include "engine/core/Component.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Plumeward {

class ShieldBonusReceiver : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  bool IsInvincibleShieldActived() const { return m_invincibleShieldActived; }

  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  void RegisterEvents() override;
  void UnregisterEvents() override;

 private:
  void OnBoosterUpdate(const Engine::Payload& payload);

  bool m_invincibleShieldActived = false;
  ActionEventDispatcher::EventHandler m_OnBoosterUpdate{this, &ShieldBonusReceiver::OnBoosterUpdate};
};

}  // namespace Tavrin::Plumeward
