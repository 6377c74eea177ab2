#pragma once
// The level selection's template: a tall panel titled "SELECT LEVEL" holding a
// scrolled grid of level tiles (four a row, each a 190 x 190 button showing the
// number or a lock), and the closing button.
#include <string_view>

namespace Tavrin::Plumeward {

inline constexpr std::string_view kLevelSelectionDialogTemplate = "LevelSelectionDialog";

void RegisterLevelSelectionDialogTemplate();

}  // namespace Tavrin::Plumeward
