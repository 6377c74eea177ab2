/*
 * Registers the builder of the dialog that shows won items in a grid over a painted sunburst.
 * Building the dialog adds no entries: it hands the dialog component an empty grid and a prefab
 * for one entry, from which the grid can be filled. The entry's own builder gives each copy its
 * component with the icon and amount label already linked. The two backdrops are painted in code
 * through PaintedIcon, so they need no image files.
 */
#include "content/RewardDialogPrefab.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "content/PaintedIcon.h"
#include "dialogs/DialogAnim.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/RewardDialog.h"
#include "screens/RewardItemUI.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Color;
using Engine::Fill;
using Engine::Painter;
using Engine::SceneObject;
using Engine::Vec2;
namespace UiParts = Panekit::UiParts;

constexpr Vec2 kPanel{920, 780};
constexpr Vec2 kGrid{820, 600};
constexpr Vec2 kCell{250, 290};
constexpr float kMedallion = 200;
constexpr float kIcon = 140;
constexpr float kBurst = 680;

// Soft golden rays round a glow: the "you got something" backdrop.
std::shared_ptr<const Engine::Sprite> Burst() {
  return PaintedIcon("reward_burst", kBurst, [](Painter& p, float size) {
    const Vec2 c{size / 2, size / 2};
    const float r = size / 2;
    constexpr int kRays = 14;
    for (int i = 0; i < kRays; ++i) {
      const float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kRays;
      // Half a ray's angle. Fourteen rays stand about 25.7 degrees apart, and 0.45 of that makes
      // each about 11.6 degrees wide, leaving gaps slightly wider than the rays.
      const float half = std::numbers::pi_v<float> / kRays * 0.45f;
      const std::array<Vec2, 3> ray{c, Vec2{c.x + r * std::cos(a - half), c.y + r * std::sin(a - half)},
                                    Vec2{c.x + r * std::cos(a + half), c.y + r * std::sin(a + half)}};
      // The gradient shares the burst's centre and reaches zero alpha at r, so the rays fade out
      // before their cut ends could show.
      p.FillPolygon(ray, Fill::Radial(c, r, Color::Hex(0xFFE9A0, 0.75f), Color::Hex(0xFFE9A0, 0)));
    }
    p.FillCircle(c, r * 0.55f, Fill::Radial(c, r * 0.55f, Color::Hex(0xFFF6D0, 0.9f), Color::Hex(0xFFE9A0, 0)));
  });
}

// A sky-blue disc with a light ring: gold coins and bright skill icons stand out on it.
std::shared_ptr<const Engine::Sprite> Medallion() {
  return PaintedIcon("reward_medallion", kMedallion, [](Painter& p, float size) {
    const Vec2 c{size / 2, size / 2};
    // Two pixels are held back so the disc's smooth edge isn't cut off by the image border.
    const float r = size / 2 - 2;
    p.FillCircle(c, r, Color::Hex(0x2357A8));
    p.FillCircle(c, r * 0.9f, Fill::Radial({c.x, c.y * 1.2f}, r, Color::Hex(0x9AD6FF), Color::Hex(0x3C94F0)));
    p.StrokeCircle(c, r * 0.8f, 3, Color::Hex(0xFFFFFF, 0.45f));
  });
}

// Builds one entry. With the cell reaching 145 up and down from its centre, the medallion covers
// -60 to 140 and the amount label -145 to -65, so the two don't overlap. A change to kCell or
// kMedallion needs these offsets worked out again.
void BuildRewardItem(SceneObject& root) {
  auto* rect = root.AddComponent<Engine::RectTransform>();
  rect->SetSizeDelta(kCell);
  auto* item = root.AddComponent<RewardItemUI>();
  UiParts::Image(root.transform(), "Medallion", Medallion(), {kMedallion, kMedallion}, {0, 40});
  // Hidden until an icon of the item's name is found.
  Engine::UiImage* icon = UiParts::Image(root.transform(), "Icon", nullptr, {kIcon, kIcon}, {0, 40});
  icon->SetEnabled(false);
  item->m_icon = icon;
  UiParts::LabelStyle style;
  style.fontSize = 64;
  style.color = Panekit::DialogSkin::Edge(Panekit::SkinColor::Orange);
  style.bold = true;
  item->m_amountTxt = UiParts::Label(root.transform(), "Amount", "", style, {kCell.x, 80}, {0, -105});
}

void BuildRewardDialog(SceneObject& root) {
  auto* dialog = root.AddComponent<RewardDialog>();
  root.AddComponent<Panekit::DialogAnim>();
  Panekit::DialogFrame frame = Panekit::BuildDialogFrame(root, *dialog, kPanel, "Rewards");
  // Added before the grid, so the rays lie behind the entries.
  UiParts::Image(frame.panel->transform(), "Burst", Burst(), {kBurst, kBurst}, {0, -40});
  Engine::RectTransform* grid = UiParts::Rect(frame.panel->transform(), "Grid", kGrid, {0, -50});
  auto* layout = grid->gameObject().AddComponent<Engine::GridLayoutGroup>();
  layout->cellSize = kCell;
  layout->spacing = {20, 20};
  layout->constraint = Engine::GridConstraint::FixedColumnCount;
  // Three cells of 250 with two gaps of 20 take 790 of the grid's 820 width. Two rows take 2 * 290
  // + 20 = 600, exactly its height, so a seventh entry would start a row that doesn't fit.
  layout->constraintCount = 3;
  layout->childAlignment = Engine::TextAnchor::MiddleCenter;
  dialog->m_gridRoot = grid;
  dialog->m_itemTemplate = Engine::Prefab("RewardItem", &BuildRewardItem);
}

}  // namespace

void RegisterRewardDialogTemplate() {
  Panekit::DialogTemplates::Register(std::string(kRewardDialogTemplate), &BuildRewardDialog);
}

}  // namespace Tavrin::Plumeward
