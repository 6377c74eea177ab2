#pragma once
// The skilled bot on the main screen between two levels: it spends on
// upgrades in the shop, then plays the record's current level.
// - The shop first, once a visit: again and again it upgrades the cheapest of
//   the guns it owns and the skills, turning to the other page when that one
//   is cheaper, while the upgrade leaves the reserve and the price of the
//   shield's next upgrade (bought in play, at the first moment with no enemy
//   on the field); then it closes the shop. Entries out of the list's view
//   are scrolled to, not tapped.
// - Then Play, and in the level selection the tile of the current level
//   (scrolled to when out of view), or of the first once the last is done.
// Any other dialog in its way is closed.
#include <optional>

#include "app/BotSight.h"
#include "engine/render/Screen.h"

namespace Tavrin::Plumeward::BotMenu {

struct Visit {
  static constexpr int kShopTries = 3;
  int shopTaps = 0;
  bool shopOpened = false;
  bool skillsPage = false;  // the shop's skills page is the one shown
  bool skillsDone = false;  // the skills page had nothing to buy
  std::optional<long long> gunPrice;  // the cheapest gun upgrade at the last look at the guns page
  std::optional<Engine::Rect> lastSeen;  // the button to tap, on the screen, at the last look
};

BotSight::Gesture Look(Visit& visit, long long reserve);

}  // namespace Tavrin::Plumeward::BotMenu
