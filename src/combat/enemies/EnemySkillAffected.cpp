/*
 * Mirrors two skills in two flags that the enemy polls each frame. SetupSkill subscribes to the
 * controllers and then copies their present state; after that their trigger and stop events keep
 * the flags current until OnDisable unsubscribes.
 */
#include "combat/enemies/EnemySkillAffected.h"

#include "progression/ISkillControllers.h"

namespace Tavrin::Plumeward {

void EnemySkillAffected::SetupSkill() {
  const ISkillController* freeze = AddEventToSkill(SkillCollectedType::FreezeAllEnemy, {this, &EnemySkillAffected::Freeze},
                                                   {this, &EnemySkillAffected::Unfreeze});
  const ISkillController* slow =
      AddEventToSkill(SkillCollectedType::ReduceHaftMovement, {this, &EnemySkillAffected::MovingReduced},
                      {this, &EnemySkillAffected::BackToNormalMoving});
  // Overwrites whatever the last life left in the flags: a stop fired while the object was parked
  // was not heard, so a stale freeze would otherwise hold the new spawn still.
  m_isFreezing = freeze && freeze->IsTriggered();
  m_isMovementReduced = slow && slow->IsTriggered();
}

ISkillController* EnemySkillAffected::AddEventToSkill(SkillCollectedType type, const Engine::Handler<>& trigger,
                                                      const Engine::Handler<>& stop) {
  ISkillController* controller = FindSkillController(type);
  if (!controller) return nullptr;
  controller->OnSkillTriggered().Remove(trigger);
  controller->OnStop().Remove(stop);
  controller->OnSkillTriggered().Add(trigger);
  controller->OnStop().Add(stop);
  return controller;
}

void EnemySkillAffected::RemoveEventFromSkill(SkillCollectedType type, const Engine::Handler<>& trigger,
                                              const Engine::Handler<>& stop) {
  if (ISkillController* controller = FindSkillController(type)) {
    controller->OnSkillTriggered().Remove(trigger);
    controller->OnStop().Remove(stop);
  }
}

void EnemySkillAffected::OnDisable() {
  // These handlers are built afresh, so removal relies on matching the object and method, not the
  // handler instance; each pair must name the same methods as in SetupSkill.
  RemoveEventFromSkill(SkillCollectedType::FreezeAllEnemy, {this, &EnemySkillAffected::Freeze},
                       {this, &EnemySkillAffected::Unfreeze});
  RemoveEventFromSkill(SkillCollectedType::ReduceHaftMovement, {this, &EnemySkillAffected::MovingReduced},
                       {this, &EnemySkillAffected::BackToNormalMoving});
}

}  // namespace Tavrin::Plumeward
