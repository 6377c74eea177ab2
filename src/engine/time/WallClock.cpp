/*
 * Shifts the system clock by the local zone's offset, unless an override answers instead.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace Tavrin::Engine {

double WallClock::LocalSeconds() {
  if (s_override) return s_override();
  auto now = std::chrono::system_clock::now();
  double utc = std::chrono::duration<double>(now.time_since_epoch()).count();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff counts seconds east of UTC, daylight saving included: 7200 for UTC+2.
  return utc + static_cast<double>(local.tm_gmtoff);
}

}  // namespace Tavrin::Engine
