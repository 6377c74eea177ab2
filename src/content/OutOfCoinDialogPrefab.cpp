#include "content/OutOfCoinDialogPrefab.h"

#include <string>

#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogTemplates.h"

namespace Tavrin::Plumeward {

void RegisterOutOfCoinDialogTemplate() {
  Panekit::DialogTemplates::Register(std::string(kOutOfCoinDialogTemplate), [](Engine::SceneObject& root) {
    Panekit::BuildMessageDialog(root, kOutOfCoinTitle, "You do not have enough coins yet.\nDefeat enemies to earn more!");
  });
}

}  // namespace Tavrin::Plumeward
