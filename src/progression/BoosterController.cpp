/*
 * Judges a booster by the time since its stamp in the player record and announces the result
 * through events. The controller subscribes to its own events, so the call that informs the screen
 * entries also sets its active flag.
 */
#include "progression/BoosterController.h"

#include <cmath>

#include "data/UserDataHandler.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "foundation/TimeActionHelper.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

void BoosterController::Awake() {
  if (!stat) return;
  m_repeatRateSeconds = stat->timeTrigger;
  m_inTimeSeconds = 0;
}

void BoosterController::OnEnable() {
  // Subscribed before the base class runs, so any check started there already sets the flag.
  onActionWaiting.Add(this, &BoosterController::ActiveBooster);
  onActionReached.Add(this, &BoosterController::DeactiveBooster);
  RepeatingAction::OnEnable();
}

void BoosterController::OnDisable() {
  onActionWaiting.Remove(this, &BoosterController::ActiveBooster);
  onActionReached.Remove(this, &BoosterController::DeactiveBooster);
}

void BoosterController::UpdateAction() {
  UserDataHandler* record = UserDataHandler::Ins();
  auto* stamps = record ? &record->timeActions : nullptr;
  // The order matters: the record is tested before it is dereferenced, and the stamp before its
  // age is used.
  if (!stamps || !TimeActionHelper::GetAction(*stamps, m_actionName) || IsActionReached()) {
    onActionReached.Invoke();
    return;
  }
  // Below the duration in whole seconds, so above 0 left.
  const double remaining = m_repeatRateSeconds - TimeActionHelper::GetActionDeltaTime(*stamps, m_actionName);
  // A duration of 1800 with 600 seconds gone gives 1200. The active flag is set by the next call,
  // ahead of the bus post, so bus listeners already see the booster active.
  OnBoosterRunning.Invoke(remaining);
  onActionWaiting.Invoke();
  ActionManagerExtension::PostActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE);
}

void BoosterController::SetTimeAction() {
  if (UserDataHandler* record = UserDataHandler::Ins()) TimeActionHelper::SetActionTime(record->timeActions, m_actionName);
}

}  // namespace Tavrin::Plumeward
