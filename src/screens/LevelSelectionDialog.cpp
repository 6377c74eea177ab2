/*
 * Builds the level grid and turns a press on a tile into a scene change. Show finds the level
 * list, DrawLevels makes a tile for each index, and SelectLevel hands the choice to the catalogue,
 * whose callback closes the dialog.
 */
#include "screens/LevelSelectionDialog.h"

#include <string>

#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameScene.h"
#include "foundation/Helper.h"
#include "screens/ListEntry.h"
#include "screens/LevelItemUI.h"

namespace Tavrin::Plumeward {

void LevelSelectionDialog::Show() {
  Dialog::Show();
  const DataGroup* data = DataGroup::Ins();
  if (!data || !data->levelManagerData) return;
  // Points into the catalogue's own vector rather than at a copy, and is fetched anew at each
  // Show.
  m_levelWaves = &data->levelManagerData->waveControllers;
  DrawLevels();
}

void LevelSelectionDialog::DrawLevels() {
  Engine::RectTransform* rect = m_gridRoot.Get();
  if (!rect || !m_levelWaves || !m_levelItemTemplate) return;
  Engine::Transform* grid = &rect->transform();
  Helper::ClearChilds(grid);
  for (int id = 0; id < static_cast<int>(m_levelWaves->size()); ++id) {
    Engine::SceneObject* entry = AddEntry(grid, m_levelItemTemplate);
    LevelItemUI* item = entry ? entry->GetComponent<LevelItemUI>() : nullptr;
    if (!item) continue;
    item->UpdateUI(id);
    // The id is captured by value, so each tile keeps its own index after the loop has moved on.
    ReplaceClick(item->levelBtn.Get(), this, [this, id] { SelectLevel(id); });
  }
}

void LevelSelectionDialog::SelectLevel(int levelId) {
  DataGroup* data = DataGroup::Ins();
  UserDataHandler* record = UserDataHandler::Ins();
  if (!data || !record || !isShowing) return;
  data->SelectLevel(record->GetLevelData(levelId), levelId, [this] {
    // Added before Close, so the handler is already in place when closing completes.
    onDialogCompleteClosed.Add(Engine::Handler<>::From([] {
      Helper::LoadScene(Engine::EnumName(GameScene::Gameplay), true);
    }));
    Close();
  });
}

}  // namespace Tavrin::Plumeward
