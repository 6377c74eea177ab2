/*
 * Replaces the yes action after the base Start has run; the rating is saved before the store is
 * opened.
 */
#include "screens/RateDialog.h"

#include "data/UserDataHandler.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {

void RateDialog::Start() {
  YesNoDialog::Start();
  onYesClick = [] {
    if (UserDataHandler* record = UserDataHandler::Ins()) {
      record->setting.isUserRated = true;
      record->SaveData();
    }
    Helper::OpenStore();
  };
}

}  // namespace Tavrin::Plumeward
