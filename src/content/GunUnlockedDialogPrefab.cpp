/*
 * Registers a builder under kGunUnlockedDialogTemplate that assembles the new-gun dialog on the
 * root it is given. The builder adds the GunUnlockedDialog first, since the frame needs it, then
 * lays out the panel and stores the icon and the number label in the dialog's fields, so that one
 * layout can serve different guns.
 */
#include <string>

#include "content/GameDialogParts.h"
#include "content/LevelDialogPrefabs.h"
#include "content/ScreenColors.h"
#include "dialogs/DialogAnim.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/Text.h"
#include "screens/GunUnlockedDialog.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Vec2;
using Panekit::DialogSkin;
namespace Parts = GameDialogParts;
namespace UiParts = Panekit::UiParts;

constexpr Vec2 kPanel{820, 880};

void BuildGunUnlockedDialog(Engine::SceneObject& root) {
  auto* dialog = root.AddComponent<GunUnlockedDialog>();
  // Close belongs to the base Dialog, so the handler is bound through a base pointer to the same
  // object: the receiver's type then matches that of the method.
  Panekit::Dialog* closing = dialog;
  root.AddComponent<Panekit::DialogAnim>();
  Engine::Transform& panel = Parts::Frame(root, *dialog, kPanel, "NEW GUN!");
  // Shares its centre with the 360-unit icon, which leaves a 30-unit rim of the groove on every
  // side.
  UiParts::Image(panel, "Glow", DialogSkin::Groove({420, 420}), {420, 420}, {0, 90});
  // The unit's own picture, filled in before the dialog shows.
  dialog->m_gunIcon = Parts::Icon(panel, "Gun Icon", "", {360, 360}, {0, 90});
  Parts::Body(panel, "Caption", "GUN LEVEL", 46, {500, 70}, {0, -190});
  UiParts::LabelStyle number;
  number.fontSize = 110;
  number.color = ScreenColors::kGold;
  number.bold = true;
  number.outline = ScreenColors::kTextEdge;
  dialog->m_numberTxt = UiParts::Label(panel, "Number", "01", number, {400, 140}, {0, -300});
  Parts::CloseButton(panel, kPanel)->onClick.Add(closing, &Panekit::Dialog::Close);
}

}  // namespace

void RegisterGunUnlockedDialogTemplate() {
  Panekit::DialogTemplates::Register(std::string(kGunUnlockedDialogTemplate), &BuildGunUnlockedDialog);
}

}  // namespace Tavrin::Plumeward
