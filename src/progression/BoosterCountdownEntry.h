#pragma once
// An on-screen entry bound to one booster (the HUD list's, the shop's): it
// hears the controller's OnBoosterRunning (its countdown starts) and
// onActionReached (the booster ends here), from Bind until it is disabled;
// enabled again while bound, it binds again.
//
// The booster ends by its stored stamp: the entry ends it when the remaining
// seconds it was given have passed in game time, however the countdown's
// whole seconds read (the countdown only shows them). Game time stands still
// at time scale 0, so a pause lengthens the booster until the countdown
// completes or an UpdateAction finds the stamp's time over.
//
// Ending: the controller is deactivated, the countdown stopped, the entry's own
// look changes (OnBoosterEnded), then SKILL_BOOSTER_UPDATE is posted.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "progression/BoosterController.h"

namespace Tavrin {
class TimerText;
}

namespace Tavrin::Plumeward {

class BoosterCountdownEntry : public Engine::Component {
 public:
  Engine::Ref<TimerText> m_timerTxt;
  // The controller shown; empty until bound, or once it is gone.
  Engine::Ref<BoosterController> m_boosterCtr;

  // Counts `time` seconds down (shown truncated to whole seconds, never below 0),
  // on this entry, and ends the booster when they have passed.
  void TriggerTimeCounting(double time, BoosterController* boosterCtr);
  void EndTime(BoosterController* boosterCtr);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Remembers the controller, listens to it (once), then runs its UpdateAction,
  // which starts the countdown or ends the booster at once.
  void Bind(BoosterController& boosterCtr);
  virtual void OnCountdownStarted() {}
  virtual void OnBoosterEnded() {}

 private:
  void OnBoosterRunning(double remaining);
  void OnBoosterReached();
  void Unsubscribe();
  Engine::Routine EndWhenTimeIsUp(float seconds, Engine::Ref<BoosterController> boosterCtr);

  Engine::RoutineHandle m_end;
};

}  // namespace Tavrin::Plumeward
