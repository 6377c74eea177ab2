#pragma once
// The dialog registry, a kept single instance. Builds dialogs from the template
// table, shows them under a ShowType policy, and keeps a stack of open dialogs
// so that closing the top one brings back the one below:
//   STACK                       hides the current dialog (no callbacks) and pushes the new one;
//   REPLACE_CURRENT             closes the current one (its callbacks run, and the one under
//                               it is shown again) and pushes the new one above;
//   NOT_SHOW_WHEN_OTHER_ACTIVE  discards the new dialog while another is current;
//   OVER_CURRENT                pushes the new one over the current, which stays visible;
//   SHOW_PREVIOUS               makes a dialog already on the stack current again, unpushed.
// `current` is the top of the stack except for a moment during Show. Dialog
// copies belong to the registry from show to close; it listens to each dialog
// it pushed until that dialog closes.
#include <vector>

#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/ShowType.h"
#include "engine/core/Handler.h"
#include "foundation/Singleton.h"

namespace Tavrin::Panekit {

class DialogTypesSO;

class DialogDB : public Singleton<DialogDB> {
 public:
  // The template table; not owned, it must outlive the registry.
  const DialogTypesSO* dialogTypeSO = nullptr;
  // The dialog that has the focus; empty when none (or once it was destroyed).
  Engine::Ref<Dialog> current;
  // Raised after every show, and on every close of the current dialog (even
  // when the dialog below is shown again at once, which raises onDialogsOpened).
  Engine::Event<> onDialogsOpened;
  Engine::Event<> onDialogsClosed;
  // The stack of open dialogs, top last.
  std::vector<Engine::Ref<Dialog>> dialogs;

  // A new, inactive copy of the type's template at the registry's position and
  // rotation, at the scene root, its dialogType set; callers may fill it before
  // showing. Null, logged, when the table or the template is missing.
  Dialog* GetDialog(DialogType type);

  void Show(Dialog* dialog, ShowType option);
  void Show(DialogType type, ShowType option) { Show(GetDialog(type), option); }
  void Show(DialogType type) { Show(GetDialog(type), ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE); }

  void CloseCurrent();
  // Closes the current dialog only when it is of that type.
  void Close(DialogType type);

  bool IsShowing() const { return static_cast<bool>(current); }
  bool IsShowing(DialogType type) const;

  void OnOneDialogOpened(Dialog* dialog);
  void OnOneDialogClosed(Dialog* dialog);
};

}  // namespace Tavrin::Panekit
