/*
 * Finds an icon by exact name across three families of recipes and has it painted under a key made
 * from that name. Families are searched in order, so a name present in two of them gives the
 * earlier one's icon.
 */
#include "content/GameIcons.h"

#include <array>
#include <string>

#include "content/PaintedIcon.h"
#include "content/icons/IconRecipe.h"

namespace Tavrin::Plumeward {
namespace {

std::array<std::span<const Icons::IconRecipe>, 3> Families() {
  return {Icons::ScreenIcons(), Icons::BadgeIcons(), Icons::UnitIcons()};
}

}  // namespace

std::shared_ptr<const Engine::Sprite> GameIcon(std::string_view name) {
  for (const auto family : Families())
    for (const Icons::IconRecipe& recipe : family)
      if (recipe.name == name) {
        static std::string key;  // reused, as PaintedIcon's own
        key.assign("icon/").append(name);
        // The painter callback holds the recipe by reference, so the families' spans must view
        // storage that outlasts this call's local array.
        return PaintedIcon(key, kGameIconPixels,
                           [&recipe](Engine::Painter& painter, float side) { recipe.paint({painter, side}); });
      }
  return nullptr;
}

std::vector<std::string_view> GameIconNames() {
  std::vector<std::string_view> names;
  for (const auto family : Families())
    for (const Icons::IconRecipe& recipe : family) names.push_back(recipe.name);
  return names;
}

}  // namespace Tavrin::Plumeward
