#pragma once
// The booster shop's template: a list of the boosters with their icon,
// description, and a buy button with the price (or the time left).
#include <string_view>

namespace Tavrin::Plumeward {

inline constexpr std::string_view kBoosterShopDialogTemplate = "BoosterShopDialog";

void RegisterBoosterShopDialogTemplate();

}  // namespace Tavrin::Plumeward
