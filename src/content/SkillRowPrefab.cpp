/*
 * Builds the row of collected-skill buttons and the button it is made of. BuildSkillRow turns a
 * given zone into a centred row and adds the drawer, which gets BuildSkillButton as its template.
 * BuildSkillButton lays out icon, cooldown shade, amount and active-time bar on one face and
 * stores them in SkillCollectedItemUI. The order of creation matters, as later pieces lie over
 * earlier ones.
 */
#include "content/SkillRowPrefab.h"

#include "content/ScreenColors.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/SkillCollectedDrawer.h"
#include "screens/SkillCollectedItemUI.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Color;
using Engine::Vec2;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

constexpr float kRowSpacing = 12;
constexpr Vec2 kIconSize{112, 112};
constexpr Vec2 kBarSize{126, 20};

UiParts::LabelStyle Figure(int size, Color color) {
  UiParts::LabelStyle style;
  style.fontSize = size;
  style.color = color;
  style.bold = true;
  style.outline = ScreenColors::kTextEdge;
  return style;
}

}  // namespace

void BuildSkillButton(Engine::SceneObject& root) {
  root.AddComponent<Engine::RectTransform>()->SetSizeDelta(kSkillButtonSize);
  auto* item = root.AddComponent<SkillCollectedItemUI>();
  Engine::Button* button = UiParts::SkinButton(root.transform(), "Button", SkinColor::Purple, "", kSkillButtonSize);
  Engine::Transform& face = button->transform();
  item->m_btnComp = button;

  // No icon until one is found for the kind.
  Engine::UiImage* icon = UiParts::Image(face, "Icon", nullptr, kIconSize, {0, 6});
  icon->SetColor(Color::Clear());
  // The pictures on the face do not take part in hit tests, so a press on them reaches the button
  // beneath. A new picture laid over the face needs the same setting.
  icon->raycastTarget = false;
  item->m_skillIcon = icon;

  Engine::UiImage* shade = UiParts::Image(face, "Cooldown", DialogSkin::Groove(kSkillButtonSize), kSkillButtonSize);
  // The icon shows through, so the cooling kind stays known.
  shade->SetColor(Color::Hex(0x10142A, 0.6f));
  shade->raycastTarget = false;
  // A radial fill starting at the top shows the shade as a clock-like sector, whose size follows
  // the image's fill amount.
  shade->type = Engine::ImageType::Filled;
  shade->fillMethod = Engine::FillMethod::Radial360;
  shade->fillOrigin = Engine::FillOrigin::Top;
  item->m_skillCooldownImg = shade;
  // A child of the shade, so the seconds disappear together with it when the shade's object is
  // switched off.
  item->m_cooldownTxt = UiParts::Label(shade->transform(), "Seconds", "0.0", Figure(52, ScreenColors::kCream),
                                       {140, 70}, {0, 8});

  UiParts::LabelStyle amountStyle = Figure(40, ScreenColors::kGold);
  amountStyle.alignment = Engine::TextAnchor::MiddleRight;
  // Added to the face after the shade and not under it, so the amount stays bright while the skill
  // cools down.
  item->m_amountTxt = UiParts::Label(face, "Amount", "x0", amountStyle, {130, 50}, {-2, -46});

  Engine::RectTransform* active = UiParts::Rect(face, "Active Time", kBarSize, {0, 62});
  UiParts::Image(active->transform(), "Back", DialogSkin::Groove(kBarSize), kBarSize)->raycastTarget = false;
  Engine::UiImage* fill =
      UiParts::Image(active->transform(), "Fill", DialogSkin::BarFill(SkinColor::Green, kBarSize), kBarSize);
  fill->raycastTarget = false;
  // The bar shortens sideways through its fill amount, so its rectangle keeps the size of the
  // groove behind it.
  fill->type = Engine::ImageType::Filled;
  fill->fillMethod = Engine::FillMethod::Horizontal;
  item->m_timeCountingFilled = fill;
}

// Adds the layout and the drawer to the zone's own object and returns the drawer. The zone is also
// the grid root, so buttons placed under it are lined up by the layout. Call it once per zone: a
// second call would add both components again.
SkillCollectedDrawer* BuildSkillRow(Engine::RectTransform& zone) {
  auto* row = zone.gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
  row->spacing = kRowSpacing;
  row->childAlignment = Engine::TextAnchor::MiddleCenter;
  auto* drawer = zone.gameObject().AddComponent<SkillCollectedDrawer>();
  drawer->m_gridRoot = &zone;
  drawer->m_template = Engine::Prefab("Skill Button", BuildSkillButton);
  return drawer;
}

}  // namespace Tavrin::Plumeward
