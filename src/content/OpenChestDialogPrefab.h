#pragma once
// The open-chest dialog's template: the chest with the count of chests
// waiting, the player's coins, a green button that pays the price and a blue
// one that opens it for a rewarded ad (shown only while one can be offered).
#include <string_view>

namespace Tavrin::Plumeward {

inline constexpr std::string_view kOpenChestDialogTemplate = "OpenChestDialog";

void RegisterOpenChestDialogTemplate();

}  // namespace Tavrin::Plumeward
