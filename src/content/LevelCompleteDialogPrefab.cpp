/*
 * Registers the builder of the level-cleared dialog, which lays out a framed panel of stars,
 * message and buttons on the given root. The buttons are bound to methods of the
 * LevelCompleteDialog, so the builder itself decides nothing about levels.
 */
#include <string>

#include "content/GameDialogParts.h"
#include "content/LevelDialogPrefabs.h"
#include "dialogs/DialogAnim.h"
#include "dialogs/DialogTemplates.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/LevelCompleteDialog.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Vec2;
using Panekit::SkinColor;
namespace Parts = GameDialogParts;

constexpr Vec2 kPanel{900, 1000};

void BuildLevelCompleteDialog(Engine::SceneObject& root) {
  auto* dialog = root.AddComponent<LevelCompleteDialog>();
  root.AddComponent<Panekit::DialogAnim>();
  Engine::Transform& panel = Parts::Frame(root, *dialog, kPanel, "LEVEL CLEARED");
  Parts::IconRow(panel, "star_on", 3, 150, 240);
  Parts::Body(panel, "Message", "Well fought!\nThe line held.", 52, {760, 160}, {0, 60});
  // At 180 high and centred on -150 the button spans y -240 to -60, clear of the message, which
  // ends at -20.
  Parts::IconButton(panel, "Next", SkinColor::Green, "next", "NEXT LEVEL", {620, 180}, {0, -150})
      ->onClick.Add(dialog, &LevelCompleteDialog::NextLevel);
  const Parts::HomeAndReplay pair = Parts::HomeReplayRow(panel, -350);
  pair.home->onClick.Add(dialog, &LevelCompleteDialog::BackHome);
  pair.replay->onClick.Add(dialog, &LevelCompleteDialog::Replay);
}

}  // namespace

void RegisterLevelCompleteDialogTemplate() {
  Panekit::DialogTemplates::Register(std::string(kLevelCompletedDialogTemplate), &BuildLevelCompleteDialog);
}

}  // namespace Tavrin::Plumeward
