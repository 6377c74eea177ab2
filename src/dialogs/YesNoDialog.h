#pragma once
// A question with a yes and a no button. It stops play while shown: the game
// state goes to Pausing on show and back to the remembered one on close.
#include <functional>

#include "dialogs/Dialog.h"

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
};

}  // namespace Tavrin
