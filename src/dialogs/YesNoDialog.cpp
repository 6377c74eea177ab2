#include "dialogs/YesNoDialog.h"

namespace Tavrin {

void YesNoDialog::Show() {
  Dialog::Show();
  m_pause.Take();
}

void YesNoDialog::Close() {
  const bool closing = isShowing;  // a close that does nothing gives back nothing
  Dialog::Close();
  if (closing) m_pause.GiveBack();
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
