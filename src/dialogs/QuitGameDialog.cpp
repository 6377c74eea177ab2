/*
 * Gives the two answers their actions after the base has started; the no callback checks its Ref
 * before closing.
 */
#include "dialogs/QuitGameDialog.h"

#include "engine/core/Application.h"

namespace Tavrin::Panekit {

void QuitGameDialog::Start() {
  YesNoDialog::Start();
  onYesClick = [] { Engine::Application::Current().RequestQuit(); };
  Engine::Ref<QuitGameDialog> self(this);
  onNoClick = [self] {
    if (QuitGameDialog* d = self.Get()) d->Close();
  };
}

}  // namespace Tavrin::Panekit
