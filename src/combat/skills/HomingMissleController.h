#pragma once
// A homing missile, steered by force each physics step: it pushes towards
// its live target (remembering that first heading), along that remembered
// heading once the target is gone, or world +x before it ever had one. The
// push is direction x m_speed less the current velocity, so the missile
// eases into its course; it is then turned along its velocity, its art's
// nose being local +y (rotation atan2(vy, vx) - 90 degrees). Its speed is
// drawn once each time it is handed out, and it starts at rest, heading for
// where its target stood at launch: a target that dies before the first step
// does not leave it on the heading of its previous flight.
#include "combat/skills/SkillBullet.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class Rigidbody2D;
}

namespace Tavrin::Plumeward {

class HomingMissleController : public SkillBullet {
 public:
  void Init(const Engine::Ref<Engine::SceneObject>& target, float damage) override;
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override { Move(); }
  void Move() override;

  float speed() const { return m_speed; }
  bool isHaveTarget() const { return m_isHaveTarget; }
  Engine::Vec2 startingDirection() const { return m_startingDirection; }

 private:
  Engine::Ref<Engine::Rigidbody2D> m_rb;
  float m_speed = 0;
  Engine::Vec2 m_targetDirection;
  Engine::Vec2 m_startingDirection;
  bool m_isHaveTarget = false;
};

}  // namespace Tavrin::Plumeward
