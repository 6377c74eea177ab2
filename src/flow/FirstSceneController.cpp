/*
 * On an Escape press, shows the QuitGame dialog if the dialog database exists and has none
 * current; otherwise the press is ignored here.
 */
#include "flow/FirstSceneController.h"

#include "dialogs/DialogDB.h"
#include "engine/input/Input.h"

namespace Tavrin::Plumeward {

void FirstSceneController::Update() {
  if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
  Panekit::DialogDB* dialogs = Panekit::DialogDB::Ins();
  if (dialogs && !dialogs->current)
    dialogs->Show(Panekit::DialogType::QuitGame, Panekit::ShowType::REPLACE_CURRENT);
}

}  // namespace Tavrin::Plumeward
