#pragma once
// "Level N cleared", after the bonus is claimed. Shown, it sets the game state
// Completed and asks for an interstitial ad. Next goes on to the record's
// current level (the won one's next), or home after the last level; home
// loads the menu; replay plays the level just won again (the record's
// current level goes back to it in memory; the next level stays unlocked and
// the stored record keeps the advance until the next save). Scene changes go
// through the fader. Each button acts only once the dialog is fully shown,
// and only once. The back key does not close it: it is the only way on.
#include <string>

#include "dialogs/Dialog.h"

namespace Tavrin::Plumeward {

class LevelCompleteDialog : public Panekit::Dialog {
 public:
  // "LEVEL {0} CLEARED" with the record's current level index, which the win
  // has advanced past the won level, so it reads as the won level's number.
  static std::string ClearedTitle();

  LevelCompleteDialog() { enableEscape = false; }
  void Show() override;

  void NextLevel();
  void BackHome();
  void Replay();

 private:
  // Closes; false when the dialog is not fully shown (or already left).
  bool Leave();
};

}  // namespace Tavrin::Plumeward
