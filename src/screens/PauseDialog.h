#pragma once
// The pause: the settings' two volume sliders, and home, replay and resume.
// Shown, it freezes game time (time scale 0) and takes the pause of play;
// closed (or destroyed without closing, as by a scene load), it saves the
// volumes, puts back the time scale it found and gives back only the pause it
// took, so the state in force before it opened returns. Shown again under a
// closing dialog it takes nothing twice. Home and replay act only once the
// dialog is fully shown, and once.
#include "flow/GameController.h"
#include "screens/SettingBaseDialog.h"

namespace Tavrin::Plumeward {

class PauseDialog : public SettingBaseDialog {
 public:
  void Show() override;
  void Close() override;
  void OnDestroy() override { Release(); }

  // Closes, then the menu through the fader.
  void BackHomeBtn();
  // Closes, then the level starts again in place.
  void ReplayBtn();

 private:
  void Release();

  bool m_frozen = false;
  float m_timeScaleFound = 1;
  GameController::PauseClaim m_pause;
};

}  // namespace Tavrin::Plumeward
