/*
 * Builds the chest button in the given zone at a fixed size, whatever the size of the zone. The
 * count label is handed to an OpenChestButton component on the button's own object, and the click
 * is left for the caller to bind.
 */
#include "content/ChestButtonPrefab.h"

#include "content/IconImage.h"
#include "content/ScreenColors.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/OpenChestButton.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Vec2;
namespace UiParts = Panekit::UiParts;

constexpr Vec2 kSize{150, 150};

}  // namespace

Engine::Button* BuildChestButton(Engine::RectTransform& zone) {
  Engine::Button* button = UiParts::SkinButton(zone.transform(), "Chest Button", Panekit::SkinColor::Orange, "", kSize);
  ShowIcon(UiParts::Image(button->transform(), "Icon", nullptr, {112, 112}, {0, 10}), "chest");
  UiParts::LabelStyle style;
  style.fontSize = 44;
  style.color = ScreenColors::kCream;
  style.bold = true;
  style.outline = ScreenColors::kTextEdge;
  style.alignment = Engine::TextAnchor::MiddleRight;
  // Right aligned, so the text ends at x 68 and a longer count grows to the left over the icon,
  // not out past the button's edge at 75.
  Engine::Text* count = UiParts::Label(button->transform(), "Count", "x0", style, {120, 56}, {8, -50});
  button->gameObject().AddComponent<OpenChestButton>()->m_chestRemainingCountingTxt = count;
  return button;
}

}  // namespace Tavrin::Plumeward
