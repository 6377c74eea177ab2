#pragma once
// Whether this enemy's coins are doubled: re-read at each spawn and at every
// SKILL_BOOSTER_UPDATE while the object is live.
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Plumeward {

class EnemyBonusReceiver : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  EnemyBonusReceiver();

  void UpdateSkillBoosterBonus();
  // bonusMultier, doubled while the double-coin booster runs.
  int GetBonusMultier(int bonusMultier) const { return m_isX2CoinBoosterActive ? bonusMultier * 2 : bonusMultier; }

  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  void RegisterEvents() override;
  void UnregisterEvents() override;

 private:
  void OnSkillBoosterUpdate(const Engine::Payload&) { UpdateSkillBoosterBonus(); }

  bool m_isX2CoinBoosterActive = false;
  ActionEventDispatcher::EventHandler m_OnSkillBoosterUpdate;
};

}  // namespace Tavrin::Plumeward
