#pragma once
// The out-of-coin notice: for now a plain message saying the player lacks the
// coins, until the shops bring a dialog of their own under the same template.
#include <string_view>

namespace Tavrin::Plumeward {

inline constexpr std::string_view kOutOfCoinDialogTemplate = "OutOfCoinDialog";
inline constexpr std::string_view kOutOfCoinTitle = "Not enough coins";

void RegisterOutOfCoinDialogTemplate();

}  // namespace Tavrin::Plumeward
