/*
 * Repeats the freeze's sound while the skill runs. The component listens for the trigger event
 * only between OnEnable and OnDisable, and each trigger starts a Beep routine that loops until
 * IsTriggered turns false.
 */
#include "progression/FreezeAllEnemy.h"

#include "audio/AudioBase.h"

namespace Tavrin::Plumeward {

void FreezeAllEnemy::OnEnable() { OnSkillTriggered().Add(this, &FreezeAllEnemy::PlayBeepSound); }

void FreezeAllEnemy::OnDisable() { OnSkillTriggered().Remove(this, &FreezeAllEnemy::PlayBeepSound); }

void FreezeAllEnemy::PlayBeepSound() { StartRoutine(Beep()); }

Engine::Routine FreezeAllEnemy::Beep() {
  if (skillStat && !skillStat->triggerSoundFx.empty()) {
    while (IsTriggered()) {
      // The wait comes first, so the first beep falls one second after the trigger, not together
      // with it.
      co_await Engine::WaitSeconds{1};
      if (!IsTriggered()) break;
      if (AudioBase* audio = AudioBase::Ins()) audio->PlaySound(skillStat->triggerSoundFx);
    }
  }
  co_await Engine::NextFrame{};
  StopAllRoutines();
}

}  // namespace Tavrin::Plumeward
