#pragma once
// The shop's template: a tall panel titled "SHOP" with the coin count, a GUNS
// and a SKILLS tab, and under them the selected tab's scrolled list of entries
// (a gun: icon and number, level, stars, BUY and UPGRADE buttons with their
// prices, or a lock while locked; a skill: icon, level, stars, what it gives,
// UPGRADE with its price), and the closing button.
#include <string_view>

namespace Tavrin::Plumeward {

inline constexpr std::string_view kShopDialogTemplate = "ShopDialog";

void RegisterShopDialogTemplate();

}  // namespace Tavrin::Plumeward
