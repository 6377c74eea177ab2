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

void RepeatingAction::Start() {
  UserDataHandler* record = Record(m_actionName);
  if (!record) return;
  if (!TimeActionHelper::GetAction(record->timeActions, m_actionName)) {
    double first = TimeActionHelper::GetCurrentTime() - m_repeatRateSeconds + m_inTimeSeconds;
    TimeActionHelper::SetActionTime(record->timeActions, m_actionName, first);
    record->SaveData();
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
    TimeActionHelper::SetActionTime(record->timeActions, m_actionName);
    record->SaveData();
    onActionReached.Invoke();
  } else {
    onActionWaiting.Invoke();
  }
}

}  // namespace Tavrin::Plumeward
