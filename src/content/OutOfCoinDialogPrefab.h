#pragma once
// The out-of-coin notice's template (OutOfCoinDialog), by its table name.
#include <string_view>

namespace Tavrin::Plumeward {

inline constexpr std::string_view kOutOfCoinDialogTemplate = "OutOfCoinDialog";
inline constexpr std::string_view kOutOfCoinTitle = "Not enough coins";

void RegisterOutOfCoinDialogTemplate();

}  // namespace Tavrin::Plumeward
