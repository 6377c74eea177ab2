#pragma once
// A booster the player buys for coins: a timed effect lasting timeTrigger seconds
// of the device's wall clock.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "data/assets/AssetCheck.h"
#include "engine/core/EnumNames.h"

namespace Tavrin::Plumeward {

enum class BoosterType {
  DOUBLE_GUN_DAMAGE = 0,
  DOUBLE_GUN_FIRE_RATE = 1,
  DOUBLE_ENEMY_COIN = 2,
  INVINCIBLE_SHIELD = 3,
};

}  // namespace Tavrin::Plumeward

namespace Tavrin::Engine {

template <>
struct EnumNames<Plumeward::BoosterType> {
  using E = Plumeward::BoosterType;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::DOUBLE_GUN_DAMAGE, "DOUBLE_GUN_DAMAGE"},
      {E::DOUBLE_GUN_FIRE_RATE, "DOUBLE_GUN_FIRE_RATE"},
      {E::DOUBLE_ENEMY_COIN, "DOUBLE_ENEMY_COIN"},
      {E::INVINCIBLE_SHIELD, "INVINCIBLE_SHIELD"},
  });
};

}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class BoosterSO {
 public:
  int price = 0;        // coins per purchase
  int timeTrigger = 0;  // seconds a bought booster runs
  std::string icon;     // sprite name
  std::string description;

  template <class V>
  void Visit(V& v) {
    v("price", price);
    v("timeTrigger", timeTrigger);
    v("icon", icon);
    v("description", description);
  }
  void Validate(const AssetCheck& check) const;
};

}  // namespace Tavrin::Plumeward
