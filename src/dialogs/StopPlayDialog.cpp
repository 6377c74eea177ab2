#include "dialogs/StopPlayDialog.h"

namespace Tavrin {

void StopPlayDialog::Show() {
  m_pause.Take();
  Dialog::Show();
}

void StopPlayDialog::Close() {
  const bool closing = isShowing;  // a close that does nothing gives back nothing
  Dialog::Close();
  if (closing) m_pause.GiveBack();
}

}  // namespace Tavrin
