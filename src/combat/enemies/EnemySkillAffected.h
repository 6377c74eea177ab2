#pragma once
// The enemy's reaction to the freeze and slow skills. SetupSkill (at each
// spawn) subscribes to both skills' controllers, removing any earlier
// subscription first so repeated spawns never register twice, and starts
// frozen or slowed when the skill is running. The subscriptions are removed
// when the object stops being live. Without a controller its flag stays false.
#include "data/UserDataRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Handler.h"

namespace Tavrin::Plumeward {

class ISkillController;

class EnemySkillAffected : public Engine::Component {
 public:
  bool IsFreezing() const { return m_isFreezing; }
  bool IsMovementReduced() const { return m_isMovementReduced; }

  void SetupSkill();
  // Subscribes the two callbacks to that skill's controller; gives the
  // controller, or null when there is none (nothing subscribed).
  ISkillController* AddEventToSkill(SkillCollectedType type, const Engine::Handler<>& trigger,
                                    const Engine::Handler<>& stop);

  void Freeze() { m_isFreezing = true; }
  void Unfreeze() { m_isFreezing = false; }
  void MovingReduced() { m_isMovementReduced = true; }
  void BackToNormalMoving() { m_isMovementReduced = false; }

  void OnDisable() override;

 private:
  static void RemoveEventFromSkill(SkillCollectedType type, const Engine::Handler<>& trigger,
                                   const Engine::Handler<>& stop);

  bool m_isFreezing = false;
  bool m_isMovementReduced = false;
};

}  // namespace Tavrin::Plumeward
