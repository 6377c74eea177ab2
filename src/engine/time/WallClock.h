#pragma once
// The device's wall clock, in local time. Tests replace it, so nothing that
// depends on the date ever sleeps.
#include <functional>

namespace Tavrin::Engine {

class WallClock {
 public:
  // Seconds (with fraction) from 1970-01-01 00:00:00 to now, both read as the
  // device's local time: UTC seconds plus the current UTC offset.
  static double LocalSeconds();

  static void SetOverride(std::function<double()> now) { s_override = std::move(now); }
  static void ClearOverride() { s_override = nullptr; }

 private:
  static inline std::function<double()> s_override;
};

}  // namespace Tavrin::Engine
