/*
 * Holds the time scale and the pause claim together: Show takes both and Release returns both.
 */
#include "screens/PauseDialog.h"

#include "engine/time/Time.h"
#include "flow/GameScene.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {

void PauseDialog::Show() {
  SettingBaseDialog::Show();
  // Without this guard a second Show would record the frozen 0 as the scale found, and closing
  // would restore 0 and leave the game stopped.
  if (!m_frozen) {
    m_timeScaleFound = Engine::Time::timeScale();
    Engine::Time::SetTimeScale(0);
    m_frozen = true;
  }
  m_pause.Take();
}

void PauseDialog::Close() {
  const bool closing = isShowing;
  SettingBaseDialog::Close();
  if (closing) Release();
}

void PauseDialog::Release() {
  if (m_frozen) Engine::Time::SetTimeScale(m_timeScaleFound);
  m_frozen = false;
  m_pause.GiveBack();
}

void PauseDialog::BackHomeBtn() {
  if (!isShowing) return;
  Close();
  Helper::LoadScene(Engine::EnumName(GameScene::Menu), true);
}

void PauseDialog::ReplayBtn() {
  if (!isShowing) return;
  Close();
  // Close has already put the time scale back by now.
  if (GameController* game = GameController::Ins()) game->Replay();
}

}  // namespace Tavrin::Plumeward
