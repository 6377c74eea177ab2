/*
 * Builds the pause dialog: volume rows on top, then Resume, then a home and replay pair. The
 * volume rows come from the builder shared with the settings, which accepts this dialog as a
 * SettingBaseDialog. Each button is bound to a PauseDialog method.
 */
#include <string>

#include "content/GameDialogParts.h"
#include "content/LevelDialogPrefabs.h"
#include "dialogs/DialogAnim.h"
#include "dialogs/DialogTemplates.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/PauseDialog.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Vec2;
using Panekit::SkinColor;
namespace Parts = GameDialogParts;

constexpr Vec2 kPanel{900, 1080};

void BuildPauseDialog(Engine::SceneObject& root) {
  auto* dialog = root.AddComponent<PauseDialog>();
  root.AddComponent<Panekit::DialogAnim>();
  Engine::Transform& panel = Parts::Frame(root, *dialog, kPanel, "PAUSED");
  // Music at y 260 and sound at 100; Resume, 180 high around -120, reaches up to -30.
  BuildVolumeRows(panel, *dialog, 260, 100);
  Parts::IconButton(panel, "Resume", SkinColor::Green, "next", "RESUME", {620, 180}, {0, -120})
      ->onClick.Add(dialog, &PauseDialog::Close);
  const Parts::HomeAndReplay pair = Parts::HomeReplayRow(panel, -340);
  pair.home->onClick.Add(dialog, &PauseDialog::BackHomeBtn);
  pair.replay->onClick.Add(dialog, &PauseDialog::ReplayBtn);
  // The same handler as Resume, so both ways out behave alike.
  Parts::CloseButton(panel, kPanel)->onClick.Add(dialog, &PauseDialog::Close);
}

}  // namespace

void RegisterPauseDialogTemplate() {
  Panekit::DialogTemplates::Register(std::string(kPauseDialogTemplate), &BuildPauseDialog);
}

}  // namespace Tavrin::Plumeward
