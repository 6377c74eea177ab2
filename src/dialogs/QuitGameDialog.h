#pragma once
// "Quit the game?": yes quits the application, no closes the question.
#include "dialogs/YesNoDialog.h"

namespace Tavrin::Panekit {

class QuitGameDialog : public YesNoDialog {
 public:
  void Start() override;
};

}  // namespace Tavrin::Panekit
