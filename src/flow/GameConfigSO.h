#pragma once
// The few global numbers of the game's economy.
#include <array>
#include <string_view>

#include "data/assets/AssetCheck.h"

namespace Tavrin {

class GameConfigSO {
 public:
  static constexpr std::string_view kFileName = "config.json";

  // Testing: a first run gets 1000000 coins and every level, gun and skill unlocked.
  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 1> kOptionalKeys{{"testingModeEnable"}};
  bool testingModeEnable = false;
  int startingCoin = 0;
  int minLevelBonus = 0;
  int maxLevelBonus = 0;  // excluded from the draw
  int openChestPrice = 0;  // per level: a chest earned at level index i costs this × (i + 1)

  // A fresh draw from [minLevelBonus, maxLevelBonus) (minLevelBonus when the bounds
  // are equal), times the player's curLevelId + 1. Without a player record, level 0.
  int LevelBonus() const;

  template <class V>
  void Visit(V& v) {
    v("testingModeEnable", testingModeEnable);
    v("startingCoin", startingCoin);
    v("minLevelBonus", minLevelBonus);
    v("maxLevelBonus", maxLevelBonus);
    v("openChestPrice", openChestPrice);
  }
  void Validate(const Plumeward::AssetCheck& check) const;
};

}  // namespace Tavrin
