#pragma once
// The freeze: enemies stand while it is active (they listen to its trigger and
// stop events). While active, the trigger sound beeps once a second of game
// time; a beep that falls after the end is not played. Without the asset or
// its sound the beeping ends at once.
#include "engine/time/Routine.h"
#include "progression/SkillController.h"

namespace Tavrin::Plumeward {

class FreezeAllEnemy : public SkillController {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void PlayBeepSound();

 private:
  Engine::Routine Beep();
};

}  // namespace Tavrin::Plumeward
