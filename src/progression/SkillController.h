#pragma once
// One collected skill's timers. Trigger() fires it when idle: it is then
// active for the asset's timeTrigger and cooling for its cooldownTime, both
// counted from the firing, in game time (nothing advances while the time scale
// is 0). Each frame first the active time, then the cooldown:
//   active:  m_timeTrigger -= delta, Stop() once it is <= 0; OnSkillTriggerUpdate
//            every active frame, the last one included;
//   cooling: m_cooldownTime -= delta, OnCooldown; once <= 0 the cooldown ends
//            (OnCooldownStop) and its time is reloaded from the asset.
// Stop() ends the active time with OnStopWithType(type) (the manager takes one
// charge) and then OnStop; ForceStop() ends both without an event, so no
// charge is taken. Without an asset the timers are left as they are: Stop and
// the end of the cooldown reload nothing and the progresses read 0.
#include "data/UserDataRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Handler.h"
#include "progression/ISkillControllers.h"
#include "progression/SkillCollectedSO.h"

namespace Tavrin::Plumeward {

class SkillController : public Engine::Component, public ISkillController {
 public:
  SkillCollectedType type = SkillCollectedType::FreezeAllEnemy;
  // The catalogue's asset, which outlives every controller; may be null.
  const SkillCollectedSO* skillStat = nullptr;

  bool IsTriggered() const override { return m_isTriggered; }
  bool IsCooldown() const { return m_isCooldowning; }
  float CooldownTime() const { return m_cooldownTime; }
  float TimeTrigger() const { return m_timeTrigger; }
  // Seconds left over the asset's seconds: 1 right after firing, falling to 0.
  float cooldownProgress() const;
  float TriggerProgress() const;

  Engine::Event<>& OnSkillTriggered() override { return m_onSkillTriggered; }
  Engine::Event<>& OnSkillTriggerUpdate() { return m_onSkillTriggerUpdate; }
  Engine::Event<>& OnCooldown() { return m_onCooldown; }
  Engine::Event<>& OnStop() override { return m_onStop; }
  Engine::Event<SkillCollectedType>& OnStopWithType() { return m_onStopWithType; }
  Engine::Event<>& OnCooldownStop() { return m_onCooldownStop; }

  // Ignored while active or cooling.
  void Trigger();
  void Stop();
  // Ends both timers and reloads them, raising nothing.
  virtual void ForceStop();
  virtual void LoadStat();
  // The frame's step, on the scaled delta.
  void CoreHandle();

  void Update() override { CoreHandle(); }

 private:
  bool m_isTriggered = false;
  bool m_isCooldowning = false;
  float m_cooldownTime = 0;
  float m_timeTrigger = 0;
  Engine::Event<> m_onSkillTriggered, m_onSkillTriggerUpdate, m_onCooldown, m_onStop, m_onCooldownStop;
  Engine::Event<SkillCollectedType> m_onStopWithType;
};

}  // namespace Tavrin::Plumeward
