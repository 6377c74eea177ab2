#pragma once
// A button that opens a dialog of its type under its show policy.
#include "dialogs/BtnBase.h"
#include "dialogs/DialogType.h"
#include "dialogs/ShowType.h"

namespace Tavrin::Panekit {

class OpenDialogBtn : public BtnBase {
 public:
  DialogType dialogType = DialogType::Message;
  ShowType dialogShow = ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE;

 protected:
  void OnButtonClick() override;
};

}  // namespace Tavrin::Panekit
