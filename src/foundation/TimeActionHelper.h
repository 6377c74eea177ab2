#pragma once
// Named wall-clock stamps kept in the player record, so an action can be held
// to once every so many seconds across restarts of the game. Times are local
// seconds since 1970 (see Engine::WallClock).
#include <string>
#include <string_view>
#include <vector>

#include "data/UserDataRecords.h"

namespace Tavrin::Plumeward {

class TimeActionHelper {
 public:
  using List = std::vector<TimeActionUserData>;

  static TimeActionUserData* GetAction(List& list, std::string_view name);
  static void UpdateAction(List& list, std::string_view name, std::string value);
  static void SetActionTime(List& list, std::string_view name);
  static void SetActionTime(List& list, std::string_view name, double time);
  // The stored time, or 0 without an entry (or with a stamp that does not read as a number).
  static double GetActionTime(List& list, std::string_view name);
  // Seconds since the stamp; 0 when there is none.
  static double GetActionDeltaTime(List& list, std::string_view name);
  // With a stamp: whole seconds since it >= time. Without: availableFirstTime,
  // and when that is false the first call stores the stamp, starting the period.
  static bool IsActionAvailable(List& list, std::string_view name, int time, bool availableFirstTime);

  static double GetCurrentTime();
  static double GetCurrentTimeInDays();
  static double GetCurrentTimeInMills();

  // The text a stamp is stored as: the shortest form that reads back to the same double.
  static std::string FormatTime(double time);
};

}  // namespace Tavrin::Plumeward
