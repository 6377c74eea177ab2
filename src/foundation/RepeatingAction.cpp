/*
 * Raises one of two events depending on whether a period has passed since a stamp in the player
 * record. Start and OnEnable lead through TryFirstStart to FirstStart, directly or after a routine
 * has polled for the loaded record. FirstStart creates a missing stamp and calls UpdateAction,
 * which judges the period once per call; nothing here calls it again when the period runs out.
 */
#include "foundation/RepeatingAction.h"

#include "data/UserDataHandler.h"
#include "engine/log/Log.h"
#include "foundation/TimeActionHelper.h"

namespace Tavrin::Plumeward {
namespace {

UserDataHandler* Record(const std::string& action) {
  UserDataHandler* record = UserDataHandler::Ins();
  if (!record) Engine::Log::Error("RepeatingAction '", action, "': no player record to keep its time stamp in");
  return record;
}

}  // namespace

void RepeatingAction::OnEnable() {
  // Routines end with a deactivation: a wait cut short starts again.
  if (m_firstStartPending) TryFirstStart();
}

void RepeatingAction::Start() {
  m_firstStartPending = true;
  TryFirstStart();
}

void RepeatingAction::TryFirstStart() {
  UserDataHandler* record = Record(m_actionName);
  if (!record) {
    m_firstStartPending = false;
    return;
  }
  if (record->IsLoaded())
    FirstStart(*record);
  else
    StartRoutine(WaitForLoadedRecord());
}

Engine::Routine RepeatingAction::WaitForLoadedRecord() {
  for (;;) {
    co_await Engine::NextFrame{};
    UserDataHandler* record = Record(m_actionName);
    if (!record) {
      m_firstStartPending = false;
      co_return;
    }
    if (record->IsLoaded()) {
      FirstStart(*record);
      co_return;
    }
  }
}

void RepeatingAction::FirstStart(UserDataHandler& record) {
  // Cleared before any event is raised, so a listener that disables and re-enables this object
  // does not begin the first start again.
  m_firstStartPending = false;
  if (!TimeActionHelper::GetAction(record.timeActions, m_actionName)) {
    // Backdated so that the ordinary period test gives the first delay: with a rate of 3600 and an
    // in-time of 60 the stamp lies 3540 seconds back, due in 60.
    double first = TimeActionHelper::GetCurrentTime() - m_repeatRateSeconds + m_inTimeSeconds;
    TimeActionHelper::SetActionTime(record.timeActions, m_actionName, first);
    record.SaveData();
  }
  UpdateAction();
}

bool RepeatingAction::IsActionReached() const {
  UserDataHandler* record = UserDataHandler::Ins();
  return record && TimeActionHelper::IsActionAvailable(record->timeActions, m_actionName, m_repeatRateSeconds, true);
}

void RepeatingAction::UpdateAction() {
  UserDataHandler* record = Record(m_actionName);
  if (!record) return;
  if (IsActionReached()) {
    // The new period counts from now, so several missed periods raise one event. Stamping precedes
    // the event, so listeners already see the new period.
    TimeActionHelper::SetActionTime(record->timeActions, m_actionName);
    record->SaveData();
    onActionReached.Invoke();
  } else {
    onActionWaiting.Invoke();
  }
}

}  // namespace Tavrin::Plumeward
