#pragma once
// A dialog that stops play while it shows. It takes the pause when shown,
// unless play is paused already (by another dialog, or by itself when shown
// again after a dialog above it closed), and gives back only the pause it took,
// when it closes or, should it never close, when it is destroyed: the state is
// reverted only while nothing changed it since (a level lost meanwhile stays lost).
#include "dialogs/Dialog.h"
#include "flow/GameController.h"

namespace Tavrin {

class StopPlayDialog : public Panekit::Dialog {
 public:
  void Show() override;
  void Close() override;
  void OnDestroy() override { m_pause.GiveBack(); }

 private:
  Plumeward::GameController::PauseClaim m_pause;
};

}  // namespace Tavrin
