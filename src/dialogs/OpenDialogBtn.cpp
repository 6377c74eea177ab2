/*
 * On a click, asks the registry for the dialog of its type and shows it under its policy, or logs
 * a warning when no registry exists.
 */
#include "dialogs/OpenDialogBtn.h"

#include "dialogs/DialogDB.h"
#include "engine/log/Log.h"

namespace Tavrin::Panekit {

void OpenDialogBtn::OnButtonClick() {
  DialogDB* db = DialogDB::Ins();
  if (!db) {
    Engine::Log::Warning("OpenDialogBtn on '", gameObject().name(), "': no dialog registry to open the ",
                         Engine::EnumName(dialogType), " dialog");
    return;
  }
  db->Show(db->GetDialog(dialogType), dialogShow);
}

}  // namespace Tavrin::Panekit
