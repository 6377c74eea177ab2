/*
 * Sorts the screen into a device kind from live screen values on each call, trying the cheap side
 * ratio before the diagonal.
 */
#include "camera/DeviceTypeChecker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Screen.h"

namespace Tavrin::Plumeward {

float DeviceTypeChecker::DeviceDiagonalSizeInInches() {
  const float dpi = Engine::Screen::dpi();
  // The negated test also catches NaN, and infinity can never pass the diagonal limit.
  if (!(dpi > 0)) return std::numeric_limits<float>::infinity();
  const float w = static_cast<float>(Engine::Screen::width()) / dpi;
  const float h = static_cast<float>(Engine::Screen::height()) / dpi;
  return std::sqrt(w * w + h * h);
}

ENUM_Device_Type DeviceTypeChecker::GetDeviceType() {
  const int longSide = std::max(Engine::Screen::width(), Engine::Screen::height());
  const int shortSide = std::min(Engine::Screen::width(), Engine::Screen::height());
  // Must precede the division by shortSide.
  if (shortSide <= 0) return ENUM_Device_Type::None;
  // 2400 x 1080 divides to 2, a phone at once; 2048 x 1536 divides to 1, so the diagonal decides.
  if (longSide / shortSide > 1 || DeviceDiagonalSizeInInches() <= kPhoneDiagonalInches) return ENUM_Device_Type::Phone;
  return ENUM_Device_Type::Tablet;
}

}  // namespace Tavrin::Plumeward
