/*
 * Draws the level bonus from the configured bounds and the saved level, and checks the configured
 * amounts.
 */
#include "flow/GameConfigSO.h"

#include <algorithm>
#include <climits>

#include "data/UserDataHandler.h"
#include "engine/random/Random.h"

namespace Tavrin {

int GameConfigSO::LevelBonus() const {
  const auto* record = Plumeward::UserDataHandler::Ins();
  const long long level = record ? record->curLevelId : 0;
  // Widened before the multiplication so that the product isn't computed in int: a draw of 20 at
  // level 4 gives 20 * 5 = 100.
  const long long bonus = static_cast<long long>(Engine::Random::Range(minLevelBonus, maxLevelBonus)) * (level + 1);
  // A saved level far out of range must not overflow the payout.
  return static_cast<int>(std::clamp<long long>(bonus, INT_MIN, INT_MAX));
}

void GameConfigSO::Validate(const Plumeward::AssetCheck& check) const {
  check.NonNegative("startingCoin", startingCoin);
  check.NonNegative("minLevelBonus", minLevelBonus);
  check.Ordered("minLevelBonus", minLevelBonus, "maxLevelBonus", maxLevelBonus);
  check.NonNegative("openChestPrice", openChestPrice);
}

}  // namespace Tavrin
