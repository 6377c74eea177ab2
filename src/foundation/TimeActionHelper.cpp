/*
 * Keeps named times as text entries in a list the caller owns, and measures elapsed time against
 * them. Writes go through FormatTime and UpdateAction, reads through GetAction and GetActionTime,
 * which parses the text back. Nothing here saves the list, so a caller that changes a stamp must
 * store the record itself.
 */
#include "foundation/TimeActionHelper.h"

#include <charconv>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/time/WallClock.h"

namespace Tavrin::Plumeward {
namespace {

std::string KeyOf(std::string_view name) { return std::string(name) + "_time"; }

}  // namespace

TimeActionUserData* TimeActionHelper::GetAction(List& list, std::string_view name) {
  const std::string key = KeyOf(name);
  for (auto& entry : list)
    if (entry.key == key) return &entry;
  return nullptr;
}

// Adding an entry can reallocate the vector, so a pointer obtained earlier from GetAction must not
// be used after this call.
void TimeActionHelper::UpdateAction(List& list, std::string_view name, std::string value) {
  if (TimeActionUserData* entry = GetAction(list, name))
    entry->value = std::move(value);
  else
    list.emplace_back(KeyOf(name), std::move(value));
}

void TimeActionHelper::SetActionTime(List& list, std::string_view name) {
  SetActionTime(list, name, GetCurrentTime());
}

void TimeActionHelper::SetActionTime(List& list, std::string_view name, double time) {
  UpdateAction(list, name, FormatTime(time));
}

double TimeActionHelper::GetActionTime(List& list, std::string_view name) {
  const TimeActionUserData* entry = GetAction(list, name);
  if (!entry) return 0;
  double value = 0;
  const char* end = entry->value.data() + entry->value.size();
  auto [ptr, ec] = std::from_chars(entry->value.data(), end, value);
  // The whole text must be one finite number: "12x" parses as 12 but stops short of the end, and
  // "inf" parses yet is not finite.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
    // A damaged stamp must not stop the game; it counts as never stamped.
    Engine::Log::Warning("Time stamp '", entry->key, "' does not read as a number: '", entry->value, "'");
    return 0;
  }
  return value;
}

double TimeActionHelper::GetActionDeltaTime(List& list, std::string_view name) {
  double stored = GetActionTime(list, name);
  return stored == 0 ? 0 : GetCurrentTime() - stored;
}

bool TimeActionHelper::IsActionAvailable(List& list, std::string_view name, int time, bool availableFirstTime) {
  if (GetAction(list, name)) {
    // Fractions are dropped, so 59.9 seconds count as 59 and do not satisfy a time of 60. An
    // unreadable stamp reads as 0, which makes the elapsed time all the seconds since 1970. If the
    // clock is set back, the difference turns negative and the action waits until the clock
    // catches up.
    double elapsed = std::trunc(GetCurrentTime() - GetActionTime(list, name));
    return elapsed >= time;
  }
  if (availableFirstTime) return true;
  SetActionTime(list, name);
  return false;
}

double TimeActionHelper::GetCurrentTime() { return Engine::WallClock::LocalSeconds(); }
double TimeActionHelper::GetCurrentTimeInDays() { return GetCurrentTime() / 86400.0; }
double TimeActionHelper::GetCurrentTimeInMills() { return GetCurrentTime() * 1000.0; }

std::string TimeActionHelper::FormatTime(double time) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, time);
  return std::string(buf, res.ptr);
}

}  // namespace Tavrin::Plumeward
