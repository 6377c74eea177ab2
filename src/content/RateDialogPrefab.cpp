/*
 * Registers a builder under the name kRateUsDialogTemplate; called with a root object, it
 * assembles the dialog that asks the player for a rating. The dialog component goes on the root
 * first, because the frame, the message slot and the button handlers all need it. The close button
 * shares its handler with LATER, so closing the dialog counts as a no.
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
#include "screens/RateDialog.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Vec2;
using Panekit::SkinColor;
namespace Parts = GameDialogParts;

constexpr Vec2 kPanel{860, 820};

void BuildRateDialog(Engine::SceneObject& root) {
  auto* dialog = root.AddComponent<RateDialog>();
  root.AddComponent<Panekit::DialogAnim>();
  Engine::Transform& panel = Parts::Frame(root, *dialog, kPanel, "RATE US");
  Parts::IconRow(panel, "star_on", 5, 110, 170);
  dialog->message = Parts::Body(panel, "Message", "Enjoying the battle?\nA rating helps us a lot!", 48, {760, 160},
                                {0, -10});
  // The handlers belong to YesNoDialog, so the listeners are bound through a pointer of that base
  // type.
  YesNoDialog* question = dialog;
  Engine::RectTransform* row = Parts::ButtonRow(panel, 780, 170, -250);
  Parts::IconButton(row->transform(), "No", SkinColor::Blue, "", "LATER", {320, 160})
      ->onClick.Add(question, &YesNoDialog::OnNoClick);
  Parts::IconButton(row->transform(), "Yes", SkinColor::Green, "star_on", "RATE", {320, 160})
      ->onClick.Add(question, &YesNoDialog::OnYesClick);
  Parts::CloseButton(panel, kPanel)->onClick.Add(question, &YesNoDialog::OnNoClick);
}

}  // namespace

void RegisterRateDialogTemplate() {
  Panekit::DialogTemplates::Register(std::string(kRateUsDialogTemplate), &BuildRateDialog);
}

}  // namespace Tavrin::Plumeward
