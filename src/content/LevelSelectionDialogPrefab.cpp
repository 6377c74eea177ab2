/*
 * Builds the level selection dialog and, separately, the tile it repeats. The dialog builder makes
 * the frame and an empty scrolled grid, then gives the dialog component the grid and a prefab
 * wrapping the tile builder. No tile is made here: filling the grid is left to the holder of those
 * two fields. The size constants tie the tile, the gaps and the list width together.
 */
#include "content/LevelSelectionDialogPrefab.h"

#include <string>

#include "content/IconImage.h"
#include "content/ScrollList.h"
#include "dialogs/DialogAnim.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/LevelItemUI.h"
#include "screens/LevelSelectionDialog.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Vec2;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

constexpr Vec2 kPanel{1000, 1560};
constexpr Vec2 kTile{190, 190};
constexpr float kGap = 30;
constexpr int kColumns = 4;
// The width follows from the tiles: 4 * 190 + 3 * 30 + 40 = 890, which leaves 20 spare on each
// side of the columns and fits the 1000 wide panel. Changing the tile, gap or column count moves
// it too, so check it against kPanel.
constexpr Vec2 kList{kColumns * kTile.x + (kColumns - 1) * kGap + 40, 1240};

void BuildLevelItem(Engine::SceneObject& root) {
  root.AddComponent<Engine::RectTransform>()->SetSizeDelta(kTile);
  auto* face = root.AddComponent<Engine::UiImage>();
  face->SetSprite(DialogSkin::Button(SkinColor::Blue, kTile));
  auto* item = root.AddComponent<LevelItemUI>();
  item->levelBtn = root.AddComponent<Engine::Button>();
  UiParts::LabelStyle number;
  number.fontSize = 84;
  number.bold = true;
  number.color = Engine::Color::White();
  number.outline = DialogSkin::Edge(SkinColor::Blue);
  item->m_levelCountingTxt = UiParts::Label(root.transform(), "Number", "01", number, kTile, {0, 8});
  // Made without a sprite; ShowIcon below supplies it. It shares its centre with the number.
  item->m_lockIcon = UiParts::Image(root.transform(), "Lock", nullptr, {110, 110}, {0, 8});
  ShowIcon(item->m_lockIcon.Get(), "lock");
}

void BuildLevelSelectionDialog(Engine::SceneObject& root) {
  auto* dialog = root.AddComponent<LevelSelectionDialog>();
  root.AddComponent<Panekit::DialogAnim>();
  Panekit::DialogFrame frame = Panekit::BuildDialogFrame(root, *dialog, kPanel, "SELECT LEVEL");
  Engine::Transform& panel = frame.panel->transform();
  Engine::RectTransform* grid = BuildScrollList(panel, "Levels", kList, {0, -50});
  auto* layout = grid->gameObject().AddComponent<Engine::GridLayoutGroup>();
  layout->cellSize = kTile;
  layout->spacing = {kGap, kGap};
  layout->constraint = Engine::GridConstraint::FixedColumnCount;
  layout->constraintCount = kColumns;
  layout->childAlignment = Engine::TextAnchor::UpperCenter;
  layout->padding = {0, 0, 20, 20};
  dialog->m_gridRoot = grid;
  dialog->m_levelItemTemplate = Engine::Prefab("Level Item", &BuildLevelItem);
  // The cast makes the object's type match the base class the member function is named from.
  UiParts::CloseButton(panel, UiParts::CloseButtonAt(kPanel))->onClick.Add(static_cast<Panekit::Dialog*>(dialog), &Panekit::Dialog::Close);
}

}  // namespace

void RegisterLevelSelectionDialogTemplate() {
  Panekit::DialogTemplates::Register(std::string(kLevelSelectionDialogTemplate), &BuildLevelSelectionDialog);
}

}  // namespace Tavrin::Plumeward
