#pragma once
// The skilled bot on the main screen between two levels: it spends on
// upgrades in the shop, then plays the record's current level.
// - The shop first, once a visit: on the guns page it upgrades the cheapest
//   gun it owns whose upgrade leaves the reserve, again and again; then on
//   the skills page the cheapest skill the same way; then it closes the shop.
//   Entries out of the list's view are scrolled to, not tapped.
// - Then Play, and in the level selection the tile of the current level
//   (scrolled to when out of view).
// Any other dialog in its way is closed.
#include <optional>

#include "app/BotSight.h"
#include "engine/render/Screen.h"

namespace Tavrin::Plumeward::BotMenu {

struct Visit {
  static constexpr int kShopTries = 3;
  int shopTaps = 0;
  bool shopOpened = false;
  bool skillsPage = false;  // the shop's skills page was opened
  std::optional<Engine::Rect> lastSeen;  // the button to tap, on the screen, at the last look
};

BotSight::Gesture Look(Visit& visit, long long reserve);

}  // namespace Tavrin::Plumeward::BotMenu
