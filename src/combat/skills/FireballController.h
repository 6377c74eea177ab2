#pragma once
// A fireball: each frame a new whole speed is drawn, it hits when close
// enough, then flies straight at its live target, or along its own +x (the
// way it was turned at launch) once the target is gone, until it touches
// another enemy. Nothing without a target.
#include "combat/skills/SkillBullet.h"

namespace Tavrin::Plumeward {

class FireballController : public SkillBullet {
 public:
  void Move() override;
  void Update() override { Move(); }
};

}  // namespace Tavrin::Plumeward
