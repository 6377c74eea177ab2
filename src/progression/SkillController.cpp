/*
 * Steps two flags and two countdowns once per frame. Trigger sets only the flags: the times are
 * refilled when a countdown ends or by LoadStat, which must therefore have run before the first
 * firing, or both would end on the next step.
 */
#include "progression/SkillController.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Tavrin::Plumeward {
namespace {

// An asset value of 0 would divide by zero: the display reads empty instead.
float Progress(float left, float full) { return full > 0 ? left / full : 0.0f; }

}  // namespace

float SkillController::cooldownProgress() const {
  return skillStat ? Progress(m_cooldownTime, skillStat->cooldownTime) : 0.0f;
}

float SkillController::TriggerProgress() const {
  return skillStat ? Progress(m_timeTrigger, skillStat->timeTrigger) : 0.0f;
}

void SkillController::Trigger() {
  if (m_isTriggered || m_isCooldowning) return;
  // Both flags are set before the event, so a listener that calls Trigger again is refused.
  m_isTriggered = true;
  m_isCooldowning = true;
  m_onSkillTriggered.Invoke();
  Engine::Log::Info("Skill Was Trigger");
}

void SkillController::CoreHandle() {
  const float delta = Engine::Time::deltaTime();
  if (m_isTriggered) {
    m_timeTrigger -= delta;
    if (m_timeTrigger <= 0) Stop();
    // On the last active frame Stop has already run, so listeners find IsTriggered false and the
    // time refilled.
    m_onSkillTriggerUpdate.Invoke();
  }
  // Independent of the active time: with 5 s active and 3 s cooling, the skill can fire again only
  // after 5 s.
  if (m_isCooldowning) {
    m_cooldownTime -= delta;
    m_onCooldown.Invoke();
    if (m_cooldownTime <= 0) {
      m_isCooldowning = false;
      m_onCooldownStop.Invoke();
      if (skillStat) m_cooldownTime = skillStat->cooldownTime;
    }
  }
}

void SkillController::Stop() {
  m_isTriggered = false;
  if (skillStat) m_timeTrigger = skillStat->timeTrigger;
  m_onStopWithType.Invoke(type);
  m_onStop.Invoke();
}

void SkillController::ForceStop() {
  m_isTriggered = false;
  m_isCooldowning = false;
  LoadStat();
}

void SkillController::LoadStat() {
  if (!skillStat) return;
  m_cooldownTime = skillStat->cooldownTime;
  m_timeTrigger = skillStat->timeTrigger;
}

}  // namespace Tavrin::Plumeward
