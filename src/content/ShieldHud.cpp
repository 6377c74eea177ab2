/*
 * Builds the two shield buttons of the HUD, one to repair and one to upgrade, and returns their
 * components. Each builder makes a skinned button without a caption, adds the component to the
 * same object, lays icons and labels on the face and links them to the component's fields. The
 * click is wired last, to the component's own method. Price and gain labels start empty, and the
 * pictures ignore the pointer so that presses reach the button under them.
 */
#include "content/ShieldHud.h"

#include "combat/shield/RepairShieldButton.h"
#include "combat/shield/UpgradeShieldButton.h"
#include "content/ShieldArt.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/ImageFilled.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Color;
using Engine::Transform;
using Engine::Vec2;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

constexpr float kIcon = 68;
constexpr float kCoin = 40;
constexpr Vec2 kBar{185, 32};

// The outline takes the edge colour of the skin the figure stands on, so pass the colour of the
// button itself.
UiParts::LabelStyle Figure(int size, SkinColor on) {
  UiParts::LabelStyle style;
  style.fontSize = size;
  style.color = Color::White();
  style.bold = true;
  style.alignment = Engine::TextAnchor::MiddleLeft;
  style.outline = DialogSkin::Edge(on);
  return style;
}

// A coin at `at`, the price beside it up to the face's right edge.
Engine::Text* PriceRow(Transform& face, Vec2 at, SkinColor on, Engine::SceneObject** coin) {
  Engine::UiImage* icon = UiParts::Image(face, "Coin", ShieldArt::CoinIcon(kCoin), {kCoin, kCoin}, at);
  icon->raycastTarget = false;
  // The out pointer is optional: the repair button passes null, while the upgrade button keeps the
  // coin beside its price label.
  if (coin) *coin = &icon->gameObject();
  // The label fills what is left of the face. For a coin at x -66 it starts at -66 + 20 + 6 = -40
  // and ends 8 short of the button's right edge; its centre is the middle of the two.
  const float left = at.x + kCoin / 2 + 6, right = ShieldHudLayout::kButtonSize.x / 2 - 8;
  return UiParts::Label(face, "Price", "", Figure(42, on), {right - left, 60}, {(left + right) / 2, at.y});
}

RepairShieldButton* BuildRepairButton(Transform& root) {
  const SkinColor color = SkinColor::Green;
  Engine::Button* button =
      UiParts::SkinButton(root, "Repair Shield", color, "", ShieldHudLayout::kButtonSize, ShieldHudLayout::kRepairAt);
  Transform& face = button->transform();
  auto* repair = button->gameObject().AddComponent<RepairShieldButton>();
  UiParts::Image(face, "Wrench", ShieldArt::WrenchIcon(kIcon), {kIcon, kIcon}, {-66, 30})->raycastTarget = false;
  repair->repairPriceText = PriceRow(face, {-10, 30}, color, nullptr);

  Engine::UiImage* groove = UiParts::Image(face, "Durability", DialogSkin::Groove(kBar), kBar, {0, -46});
  groove->raycastTarget = false;
  Engine::UiImage* fill =
      UiParts::Image(groove->transform(), "Fill", DialogSkin::BarFill(SkinColor::Yellow, kBar), kBar);
  fill->raycastTarget = false;
  // A filled image shows a share of itself from one side, so the bar can shorten without its
  // rounded art being squeezed.
  fill->type = Engine::ImageType::Filled;
  fill->fillMethod = Engine::FillMethod::Horizontal;
  // The component sits on the groove but works on the fill, which it must be given before the
  // repair button uses the bar.
  auto* bar = groove->gameObject().AddComponent<ImageFilled>();
  bar->SetFilledImage(fill);
  repair->durabilityBar = bar;

  button->onClick.Add(repair, &RepairShieldButton::Repair);
  return repair;
}

UpgradeShieldButton* BuildUpgradeButton(Transform& root) {
  const SkinColor color = SkinColor::Blue;
  Engine::Button* button =
      UiParts::SkinButton(root, "Upgrade Shield", color, "", ShieldHudLayout::kButtonSize, ShieldHudLayout::kUpgradeAt);
  Transform& face = button->transform();
  auto* upgrade = button->gameObject().AddComponent<UpgradeShieldButton>();
  UiParts::Image(face, "Arrow", ShieldArt::UpgradeArrowIcon(kIcon), {kIcon, kIcon}, {-66, 34})->raycastTarget = false;
  upgrade->durabilityGainText = UiParts::Label(face, "Gain", "", Figure(50, color), {130, 68}, {38, 36});
  Engine::SceneObject* coin = nullptr;
  // The price goes on a lower row here, leaving the upper one to the arrow and the durability
  // gain.
  upgrade->upgradePriceText = PriceRow(face, {-66, -42}, color, &coin);
  upgrade->priceCoin = coin;
  button->onClick.Add(upgrade, &UpgradeShieldButton::Upgrade);
  return upgrade;
}

}  // namespace

// The braces fill ShieldButtons by position, so the repair button must stay first; they also
// evaluate left to right, which creates it first under the HUD root.
ShieldButtons BuildShieldButtons(Transform& hudRoot) {
  return {BuildRepairButton(hudRoot), BuildUpgradeButton(hudRoot)};
}

}  // namespace Tavrin::Plumeward
