/*
 * Writes the title and the cause of defeat as the dialog shows, then asks for an ad. Both exits
 * test isShowing and close the dialog before they touch the scene or the level.
 */
#include "screens/LevelFailedDialog.h"

#include "ads/AdsController.h"
#include "data/UserDataHandler.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {

std::string LevelFailedDialog::FailedTitle() {
  const UserDataHandler* record = UserDataHandler::Ins();
  // The index counts from 0, so a curLevelId of 4 reads "LEVEL 5 FAILED"; without a record the
  // title falls back to level 1.
  return "LEVEL " + std::to_string(record ? record->curLevelId + 1 : 1) + " FAILED";
}

void LevelFailedDialog::Show() {
  Dialog::Show();
  if (Engine::Text* text = title.Get()) text->SetText(FailedTitle());
  if (Engine::Text* cause = m_causeTxt.Get()) {
    const GameController* game = GameController::Ins();
    cause->SetText(game && game->ShieldBroken() ? kShieldBroke : kWallReached);
  }
  if (AdsController* ads = AdsController::Ins()) ads->ShowInterstitial();
}

void LevelFailedDialog::BackHome() {
  if (!isShowing) return;
  Close();
  Helper::LoadScene(Engine::EnumName(GameScene::Menu), true);
}

void LevelFailedDialog::Replay() {
  if (!isShowing) return;
  Close();
  if (GameController* game = GameController::Ins()) game->Replay();
}

}  // namespace Tavrin::Plumeward
