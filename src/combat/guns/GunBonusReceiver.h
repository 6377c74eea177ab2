#pragma once
// The running boosters and passive skills applied to a gun, re-read at each
// Init of the gun and at every SKILL_BOOSTER_UPDATE while the object is live.
// A booster doubles only the base values; the skill bonuses, computed from the
// undoubled base, are added after the doubling.
#include "engine/core/Component.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Plumeward {

class GunController;

class GunBonusReceiver : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  GunBonusReceiver();

  void Awake() override;
  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  void RegisterEvents() override;
  void UnregisterEvents() override;

  void UpdateSkillBoosterBonus();
  // Each draws its own miss in 0 .. damageMissRange and takes that share off.
  float GetRealNormalDamage() const;
  float GetRealCritDamage() const;
  // Halved while the double-fire-rate booster runs.
  float GetRealFireRate() const;

  float damageBonusFromSkill() const { return m_damageBonusFromSkill; }
  float critDamageBonusFromSkill() const { return m_critDamageBonusFromSkill; }
  bool isDoubleDamageActive() const { return m_isDoubleDamageActive; }
  bool isDoubleFireRateActive() const { return m_isDoubleFireRateActive; }

 private:
  void OnSkillBoosterUpdate(const Engine::Payload&) { UpdateSkillBoosterBonus(); }
  float Missed(float base) const;

  float m_damageBonusFromSkill = 0;
  float m_critDamageBonusFromSkill = 0;
  bool m_isDoubleDamageActive = false;
  bool m_isDoubleFireRateActive = false;
  Engine::Ref<GunController> m_gunController;
  ActionEventDispatcher::EventHandler m_OnSkillBoosterUpdate;
};

}  // namespace Tavrin::Plumeward
