/*
 * Runs the answer's callback first, if set, and closes afterwards.
 */
#include "dialogs/YesNoDialog.h"

namespace Tavrin {

void YesNoDialog::OnYesClick() {
  if (onYesClick) onYesClick();
  Close();
}

void YesNoDialog::OnNoClick() {
  if (onNoClick) onNoClick();
  Close();
}

}  // namespace Tavrin
