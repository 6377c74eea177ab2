#pragma once
// An icon's name and its drawing, one table per family of icons.
#include <span>
#include <string_view>

#include "content/icons/IconPaint.h"

namespace Tavrin::Plumeward::Icons {

struct IconRecipe {
  std::string_view name;
  void (*paint)(const IconPen& pen);
};

// The screens' own icons: coins, chests, locks, stars and the buttons' signs.
std::span<const IconRecipe> ScreenIcons();
// Passive skills, boosters and collected skills, each family on a badge of its
// own shape, and the shield's crest.
std::span<const IconRecipe> BadgeIcons();
// Guns and enemies, drawn from their art.
std::span<const IconRecipe> UnitIcons();

}  // namespace Tavrin::Plumeward::Icons
