/*
 * Builds the dialog shown under the title "LEVEL FAILED" and enters its builder in the template
 * table. The root gets the LevelFailedDialog component first, because the frame, the cause text
 * and both buttons are then tied to that one object. Registering passes only the builder's
 * address, so it creates no objects itself.
 */
#include <string>

#include "content/GameDialogParts.h"
#include "content/LevelDialogPrefabs.h"
#include "dialogs/DialogAnim.h"
#include "dialogs/DialogTemplates.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/LevelFailedDialog.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Vec2;
using Panekit::SkinColor;
namespace Parts = GameDialogParts;

constexpr Vec2 kPanel{900, 940};

void BuildLevelFailedDialog(Engine::SceneObject& root) {
  auto* dialog = root.AddComponent<LevelFailedDialog>();
  root.AddComponent<Panekit::DialogAnim>();
  Engine::Transform& panel = Parts::Frame(root, *dialog, kPanel, "LEVEL FAILED");
  Parts::IconRow(panel, "star_off", 3, 140, 220);
  // Starts on kShieldBroke; the pointer is kept in the dialog so the text can be changed later,
  // unlike the fixed hint below.
  dialog->m_causeTxt = Parts::Body(panel, "Cause", LevelFailedDialog::kShieldBroke, 52, {780, 140}, {0, 100});
  Parts::Body(panel, "Hint", "Merge and upgrade your guns,\nthen try again.", 44, {780, 110}, {0, -25});
  Parts::IconButton(panel, "Try Again", SkinColor::Green, "replay", "TRY AGAIN", {620, 180}, {0, -170})
      ->onClick.Add(dialog, &LevelFailedDialog::Replay);
  Parts::IconButton(panel, "Home", SkinColor::Blue, "home", "HOME", {400, 160}, {0, -355})
      ->onClick.Add(dialog, &LevelFailedDialog::BackHome);
}

}  // namespace

void RegisterLevelFailedDialogTemplate() {
  Panekit::DialogTemplates::Register(std::string(kLevelFailedDialogTemplate), &BuildLevelFailedDialog);
}

}  // namespace Tavrin::Plumeward
