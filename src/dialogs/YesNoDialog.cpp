#include "dialogs/YesNoDialog.h"

#include "flow/GameStateHolder.h"

namespace Tavrin {

using Plumeward::GameState;
using Plumeward::GameStateHolder;

void YesNoDialog::Show() {
  Dialog::Show();
  GameStateHolder::ChangeState(GameState::Pausing);
}

void YesNoDialog::Close() {
  Dialog::Close();
  GameStateHolder::RevertState();
}

void YesNoDialog::OnYesClick() {
  if (onYesClick) onYesClick();
  Close();
}

void YesNoDialog::OnNoClick() {
  if (onNoClick) onNoClick();
  Close();
}

}  // namespace Tavrin
