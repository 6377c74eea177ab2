/*
 * Announces a won level and leads on from it. Show sets the game state and title before it asks
 * for the ad, and the three buttons go through Leave, which closes the dialog before a scene is
 * loaded.
 */
#include "screens/LevelCompleteDialog.h"

#include "ads/AdsController.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {

std::string LevelCompleteDialog::ClearedTitle() {
  const UserDataHandler* record = UserDataHandler::Ins();
  // Without a record the title reads "LEVEL 0 CLEARED".
  return "LEVEL " + std::to_string(record ? record->curLevelId : 0) + " CLEARED";
}

void LevelCompleteDialog::Show() {
  Dialog::Show();
  GameController::ChangeState(GameState::Completed);
  if (Engine::Text* text = title.Get()) text->SetText(ClearedTitle());
  if (AdsController* ads = AdsController::Ins()) ads->ShowInterstitial();
}

bool LevelCompleteDialog::Leave() {
  if (!isShowing) return false;
  Close();
  return true;
}

void LevelCompleteDialog::NextLevel() {
  if (!Leave()) return;
  const DataGroup* catalogue = DataGroup::Ins();
  // The record already stands at the next level, so a reload is enough to start it. Without a
  // catalogue the way leads to the menu.
  if (catalogue && !catalogue->IsMaxGameLevel())
    Helper::ReloadScene(true);
  else
    Helper::LoadScene(Engine::EnumName(GameScene::Menu), true);
}

void LevelCompleteDialog::BackHome() {
  if (Leave()) Helper::LoadScene(Engine::EnumName(GameScene::Menu), true);
}

void LevelCompleteDialog::Replay() {
  if (!Leave()) return;
  const GameController* game = GameController::Ins();
  UserDataHandler* record = UserDataHandler::Ins();
  // Set before the reload, so that the scene starts from the level just played.
  if (game && record) record->curLevelId = game->LevelId();
  Helper::ReloadScene(true);
}

}  // namespace Tavrin::Plumeward
