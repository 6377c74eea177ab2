#pragma once
// A question with a yes and a no button. It stops play while shown
// (StopPlayDialog).
#include <functional>

#include "dialogs/StopPlayDialog.h"

namespace Tavrin {

class YesNoDialog : public StopPlayDialog {
 public:
  std::function<void()> onYesClick;
  std::function<void()> onNoClick;

  // The buttons' click handlers: the callback if set, then Close().
  void OnYesClick();
  void OnNoClick();
};

}  // namespace Tavrin
