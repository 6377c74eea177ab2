/*
 * Builds dialogs from templates and moves the focus between the open ones. GetDialog makes an
 * inactive copy; Show applies the policy to the current dialog, pushes the new one and listens to
 * it; its closed event leads to OnOneDialogClosed, which pops it and shows the one below. Both
 * ends work on current and the dialogs stack and have to keep them in step.
 */
#include "dialogs/DialogDB.h"

#include <string>

#include "dialogs/Dialog.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/DialogTypesSO.h"
#include "engine/core/Prefab.h"
#include "engine/log/Log.h"

namespace Tavrin::Panekit {

using Engine::Log;

Dialog* DialogDB::GetDialog(DialogType type) {
  const std::string typeName = Engine::EnumName(type);
  if (!dialogTypeSO) {
    Log::Error("DialogDB: no dialog template table; cannot build the ", typeName, " dialog");
    return nullptr;
  }
  const std::string name(dialogTypeSO->GetTemplate(type));
  if (name.empty()) {
    Log::Error("DialogDB: the template table names no template for the ", typeName, " dialog");
    return nullptr;
  }
  const std::shared_ptr<const Engine::Prefab::Recipe> recipe = DialogTemplates::Find(name);
  if (!recipe) {
    Log::Error("DialogDB: the ", typeName, " dialog's template '", name, "' is not registered");
    return nullptr;
  }
  // Filled in by the build function below, so it is tested only after Instantiate.
  Dialog* dialog = nullptr;
  // Built inactive, as a stored template is: nothing of it runs before Show.
  Engine::Prefab copy(name, [&](Engine::SceneObject& root) {
    (*recipe)(root);
    root.SetActive(false);
    dialog = root.GetComponent<Dialog>();
    if (dialog) dialog->dialogType = type;
  });
  Engine::SceneObject* root = copy.Instantiate(transform().position());
  root->transform().SetRotationZ(transform().rotationZ());
  if (!dialog) {
    Log::Error("DialogDB: the template '", name, "' of the ", typeName, " dialog has no Dialog component");
    // Without a Dialog the copy could not be shown or closed, so it is destroyed and null is
    // returned.
    Engine::Destroy(root);
  }
  return dialog;
}

void DialogDB::Show(Dialog* dialog, ShowType option) {
  if (!dialog) {
    Log::Warning("DialogDB: no dialog to show");
    return;
  }
  // With no current dialog the switch is skipped, and every option but SHOW_PREVIOUS pushes.
  bool push = option != ShowType::SHOW_PREVIOUS;
  if (Dialog* shown = current.Get()) {
    switch (option) {
      case ShowType::STACK:
        shown->Hide();
        push = true;
        break;
      case ShowType::REPLACE_CURRENT:
        shown->Close();
        push = true;
        break;
      case ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE:
        // The caller's pointer must not be used after this.
        Engine::Destroy(&dialog->gameObject());
        return;
      case ShowType::SHOW_PREVIOUS:
      case ShowType::OVER_CURRENT:
        break;
    }
  }
  // Set before Show and onDialogsOpened, so that handlers already see the new dialog as current.
  current = dialog;
  // A dialog shown by SHOW_PREVIOUS is still on the stack with its handlers attached; pushing it
  // would enter it twice.
  if (push) {
    dialog->onDialogOpened.Add(this, &DialogDB::OnOneDialogOpened);
    dialog->onDialogClosed.Add(this, &DialogDB::OnOneDialogClosed);
    dialogs.emplace_back(dialog);
  }
  dialog->Show();
  onDialogsOpened.Invoke();
}

void DialogDB::CloseCurrent() {
  if (Dialog* shown = current.Get()) shown->Close();
}

void DialogDB::Close(DialogType type) {
  if (Dialog* shown = current.Get(); shown && shown->dialogType == type) shown->Close();
}

bool DialogDB::IsShowing(DialogType type) const {
  const Dialog* shown = current.Get();
  return shown && shown->dialogType == type;
}

void DialogDB::OnOneDialogOpened(Dialog*) {}

void DialogDB::OnOneDialogClosed(Dialog* dialog) {
  // A closed dialog is destroyed and never shown again.
  if (dialog) {
    dialog->onDialogOpened.Remove(this, &DialogDB::OnOneDialogOpened);
    dialog->onDialogClosed.Remove(this, &DialogDB::OnOneDialogClosed);
  }
  if (!current) {
    onDialogsClosed.Invoke();
    return;
  }
  if (current.Get() != dialog) return;
  // Cleared before the event, so IsShowing is false for its listeners.
  current.Reset();
  if (!dialogs.empty()) dialogs.pop_back();
  onDialogsClosed.Invoke();
  // The dialog below may have gone with its scene; skip what is left of such.
  while (!dialogs.empty() && !dialogs.back()) dialogs.pop_back();
  // With A below B, closing B raises closed, then shows A again without pushing it, which raises
  // opened.
  if (!dialogs.empty()) Show(dialogs.back().Get(), ShowType::SHOW_PREVIOUS);
}

}  // namespace Tavrin::Panekit
