/*
 * Builds two booster widgets in code, each into a zone handed in by the caller. The list function
 * puts a drawer on the zone and gives it a column to fill and a template made from BuildEntry; it
 * makes no entries itself. The shop function returns a finished button with no click bound, so the
 * caller has to bind one.
 */
#include "content/BoosterHud.h"

#include <algorithm>

#include "content/GameIcons.h"
#include "content/ScreenColors.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/TimerText.h"
#include "progression/ActiveBoosterDrawer.h"
#include "progression/ActiveBoosterItem.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Vec2;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

constexpr Vec2 kEntry{120, 124};
constexpr float kIcon = 84;
constexpr float kLeastTouch = 144;

// Recipe of one entry. It wires the icon and the countdown into ActiveBoosterItem, which needs
// both fields set, and leaves the picture empty with only a yellow tint.
void BuildEntry(Engine::SceneObject& root) {
  root.AddComponent<Engine::RectTransform>()->SetSizeDelta(kEntry);
  auto* item = root.AddComponent<ActiveBoosterItem>();
  UiParts::Image(root.transform(), "Plate", DialogSkin::Groove(kEntry), kEntry);
  Engine::UiImage* icon = UiParts::Image(root.transform(), "Icon", nullptr, {kIcon, kIcon}, {0, 18});
  icon->SetColor(DialogSkin::Base(SkinColor::Yellow));
  item->m_boosterIcon = icon;
  UiParts::LabelStyle style;
  style.fontSize = 34;
  style.color = ScreenColors::kCream;
  style.bold = true;
  style.outline = ScreenColors::kTextEdge;
  // The label covers y -61 to -21, inside the plate's lower edge at -62, and just meets the icon,
  // which ends at -24.
  Engine::Text* label = UiParts::Label(root.transform(), "Countdown", "00:00", style, {kEntry.x, 40}, {0, -41});
  auto* timer = label->gameObject().AddComponent<TimerText>();
  timer->countUp = false;
  timer->normal = ScreenColors::kCream;
  timer->timeOut = Engine::Color::Hex(0xFF8A7A);
  timer->timeOutNotice = 10;
  item->m_timerTxt = timer;
}

}  // namespace

ActiveBoosterDrawer* BuildActiveBoosterList(Engine::RectTransform& zone) {
  Engine::RectTransform* grid = UiParts::Stretched(zone.transform(), "Active Boosters");
  auto* column = grid->gameObject().AddComponent<Engine::VerticalLayoutGroup>();
  column->spacing = 4;
  column->childAlignment = Engine::TextAnchor::UpperCenter;
  // The drawer sits on the zone itself and not on the column, so the layout group has only the
  // entries to arrange.
  auto* drawer = zone.gameObject().AddComponent<ActiveBoosterDrawer>();
  drawer->m_gridRoot = grid;
  drawer->m_itemTemplate = Engine::Prefab("Active Booster", &BuildEntry);
  return drawer;
}

Engine::Button* BuildBoosterShopButton(Engine::RectTransform& zone) {
  // Never under a touch target, whatever the zone says.
  const Vec2 size{std::max(zone.size().x, kLeastTouch), std::max(zone.size().y, kLeastTouch)};
  Engine::Button* button = UiParts::SkinButton(zone.transform(), "Booster Shop", SkinColor::Purple, "", size);
  // Icon and lift scale with the button: at the least size of 144 the icon is 100.8 across and
  // raised by 5.76.
  Engine::UiImage* icon = UiParts::Image(button->transform(), "Icon", GameIcon("booster"), size * 0.7f, {0, size.y * 0.04f});
  if (!icon->sprite()) {
    // Until the painted icon exists: a word, so the button still says what it does.
    icon->SetEnabled(false);
    UiParts::LabelStyle style;
    style.fontSize = 34;
    style.color = Engine::Color::White();
    style.bold = true;
    style.outline = DialogSkin::Edge(SkinColor::Purple);
    UiParts::Label(button->transform(), "Caption", "BOOST", style, {size.x - 10, 60}, {0, size.y * 0.04f});
  }
  return button;
}

}  // namespace Tavrin::Plumeward
