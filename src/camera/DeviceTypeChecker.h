#pragma once
// Phone or tablet, from the screen's pixels and dots per inch: a phone when
// the long side is at least twice the short side (integer division of the
// sides), or when the diagonal is at most 6.5 inches; a tablet otherwise.
//
// Rules the check keeps:
// - A screen without a size (a desktop window minimised to 0 x 0, or any side
//   of 0 or less) is None: neither kind, so nothing fits itself to it.
// - A dpi of 0 or less (or not a number) gives an infinite diagonal, so such a
//   screen is a tablet unless the ratio makes it a phone.
#include <array>

#include "engine/core/EnumNames.h"

namespace Tavrin::Plumeward {

enum class ENUM_Device_Type { Tablet = 0, Phone = 1, None = 2 };

class DeviceTypeChecker {
 public:
  DeviceTypeChecker() = delete;

  static constexpr float kPhoneDiagonalInches = 6.5f;

  static ENUM_Device_Type GetDeviceType();
  static float DeviceDiagonalSizeInInches();
};

}  // namespace Tavrin::Plumeward

namespace Tavrin::Engine {

template <>
struct EnumNames<Plumeward::ENUM_Device_Type> {
  using E = Plumeward::ENUM_Device_Type;
  static constexpr auto entries =
      std::to_array<EnumEntry<E>>({{E::Tablet, "Tablet"}, {E::Phone, "Phone"}, {E::None, "None"}});
};

}  // namespace Tavrin::Engine
