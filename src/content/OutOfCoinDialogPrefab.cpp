/*
 * Builds the notice for a lack of coins: a title, a coin, a message and two buttons that do the
 * same thing. Both call the base dialog's Close, so OK has no effect beyond dismissing the notice.
 * Its builder is registered under the dialog's table name.
 */
#include "content/OutOfCoinDialogPrefab.h"

#include <string>

#include "content/GameDialogParts.h"
#include "dialogs/DialogAnim.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/OutOfCoinDialog.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Vec2;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace Parts = GameDialogParts;

constexpr Vec2 kPanel{860, 800};

void BuildOutOfCoinDialog(Engine::SceneObject& root) {
  auto* dialog = root.AddComponent<OutOfCoinDialog>();
  // The base pointer matches the class that Close is named from in both bindings below, which
  // saves a cast at each.
  Panekit::Dialog* closing = dialog;
  root.AddComponent<Panekit::DialogAnim>();
  Engine::Transform& panel = Parts::Frame(root, *dialog, kPanel, kOutOfCoinTitle);
  Panekit::UiParts::Image(panel, "Coin", DialogSkin::Coin(160), {160, 160}, {0, 150});
  // Kept in the dialog so that the default wording can be replaced for a particular case.
  dialog->message = Parts::Body(panel, "Message", "You need more coins for that.\nDefeat enemies to earn more!", 46,
                                {760, 160}, {0, -20});
  Parts::IconButton(panel, "Ok", SkinColor::Green, "check", "OK", {340, 160}, {0, -240})
      ->onClick.Add(closing, &Panekit::Dialog::Close);
  Parts::CloseButton(panel, kPanel)->onClick.Add(closing, &Panekit::Dialog::Close);
}

}  // namespace

void RegisterOutOfCoinDialogTemplate() {
  Panekit::DialogTemplates::Register(std::string(kOutOfCoinDialogTemplate), &BuildOutOfCoinDialog);
}

}  // namespace Tavrin::Plumeward
