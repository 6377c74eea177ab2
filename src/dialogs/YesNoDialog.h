#pragma once
// A question with a yes and a no button. It stops play while shown: it takes
// the pause when shown, unless play is paused already (by another question, or
// by itself when shown again after a dialog above it closed), and gives back
// on close only the pause it took.
#include <functional>

#include "dialogs/Dialog.h"
#include "flow/GameController.h"

namespace Tavrin {

class YesNoDialog : public Panekit::Dialog {
 public:
  std::function<void()> onYesClick;
  std::function<void()> onNoClick;

  void Show() override;
  void Close() override;

  // The buttons' click handlers: the callback if set, then Close().
  void OnYesClick();
  void OnNoClick();

 private:
  Plumeward::GameController::PauseClaim m_pause;
};

}  // namespace Tavrin
