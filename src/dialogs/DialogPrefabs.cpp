/*
 * Builds the object trees of the two generic dialogs and of the registry. A template's build
 * function adds the dialog and its DialogAnim, has BuildDialogFrame make the canvas, panel and
 * ribbon, then puts message and buttons on the panel and binds their clicks to the dialog.
 * RegisterGenericDialogTemplates stores the builders under the names by which DialogDB::GetDialog
 * finds them.
 */
#include "dialogs/DialogPrefabs.h"

#include <string>

#include "dialogs/Dialog.h"
#include "dialogs/DialogAnim.h"
#include "dialogs/DialogDB.h"
#include "dialogs/DialogOverlay.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/QuitGameDialog.h"
#include "dialogs/SetCam.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Tavrin::Panekit {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vec2;

constexpr Vec2 kQuestionPanel{860, 660};
constexpr Vec2 kWideButton{300, 150};

Engine::Text* Body(Engine::RectTransform& panel, std::string_view text, Vec2 size, Vec2 position) {
  UiParts::LabelStyle style;
  style.fontSize = 46;
  return UiParts::Label(panel.transform(), "Message", text, style, size, position);
}

void BuildQuitGameDialog(SceneObject& root) {
  auto* dialog = root.AddComponent<QuitGameDialog>();
  root.AddComponent<DialogAnim>();
  DialogFrame frame = BuildDialogFrame(root, *dialog, kQuestionPanel, "Quit");
  // The text is 740 wide on the 860 panel, which leaves 60 free at either side.
  dialog->message = Body(*frame.panel, "Leave the battle for now?\nYour progress is saved.", {kQuestionPanel.x - 120, 300},
                         {0, 30});
  // The click handlers are members of YesNoDialog, so they are bound through a pointer to that
  // base.
  YesNoDialog* question = dialog;
  UiParts::SkinButton(frame.panel->transform(), "Yes", SkinColor::Red, "Quit", kWideButton, {-170, -200})
      ->onClick.Add(question, &YesNoDialog::OnYesClick);
  // At x -170 and 170 the two 300 wide buttons stand 40 apart.
  UiParts::SkinButton(frame.panel->transform(), "No", SkinColor::Green, "Stay", kWideButton, {170, -200})
      ->onClick.Add(question, &YesNoDialog::OnNoClick);
  // The close button counts as a No.
  UiParts::CloseButton(frame.panel->transform(), UiParts::CloseButtonAt(kQuestionPanel))
      ->onClick.Add(question, &YesNoDialog::OnNoClick);
}

}  // namespace

void BuildMessageDialog(SceneObject& root, std::string_view title, std::string_view message) {
  auto* dialog = root.AddComponent<Dialog>();
  root.AddComponent<DialogAnim>();
  DialogFrame frame = BuildDialogFrame(root, *dialog, kQuestionPanel, title);
  // The label is kept in Dialog::message, so the text can be filled in after the copy is built.
  dialog->message = Body(*frame.panel, message, {kQuestionPanel.x - 100, 300}, {0, 10});
  Engine::Button* ok =
      UiParts::SkinButton(frame.panel->transform(), "Ok", SkinColor::Green, "OK", kWideButton, {0, -200});
  ok->onClick.Add(dialog, &Dialog::Close);
  UiParts::CloseButton(frame.panel->transform(), UiParts::CloseButtonAt(kQuestionPanel))
      ->onClick.Add(dialog, &Dialog::Close);
}

DialogFrame BuildDialogFrame(SceneObject& root, Dialog& dialog, Vec2 panelSize, std::string_view title) {
  root.AddComponent<Engine::RectTransform>();
  root.AddComponent<Engine::Canvas>()->sortingOrder = kDialogCanvasOrder;
  // DialogAnim finds the panel as the first child of the root's first child when its main is
  // unset. Frame and Panel must therefore stay the first children made here.
  Engine::RectTransform* area = UiParts::Stretched(root.transform(), "Frame");
  DialogFrame frame;
  frame.panel = UiParts::Image(area->transform(), "Panel", DialogSkin::Panel(panelSize), panelSize)->rectTransform();
  // Across the top rim of the panel, hiding it.
  const Vec2 ribbon{panelSize.x * 0.8f, 170};
  // For an 860 by 660 panel the ribbon is 688 wide and centred at y 300, 30 below the panel's top
  // edge.
  Engine::UiImage* band = UiParts::Image(frame.panel->transform(), "Ribbon", DialogSkin::Ribbon(SkinColor::Orange, ribbon),
                                         ribbon, {0, panelSize.y / 2 - 30});
  UiParts::LabelStyle style;
  style.fontSize = 58;
  style.color = Color::White();
  style.bold = true;
  style.outline = DialogSkin::Edge(SkinColor::Orange);
  style.shadow = true;
  frame.title = UiParts::Label(band->transform(), "Title", title, style, {ribbon.x - 150, 110}, {0, 20});
  dialog.title = frame.title;
  return frame;
}

void RegisterGenericDialogTemplates() {
  // BuildMessageDialog takes a title and a message besides the root, so a lambda supplies them;
  // the message starts empty.
  DialogTemplates::Register(std::string(kMessageDialogTemplate),
                            [](SceneObject& root) { BuildMessageDialog(root, "Message", ""); });
  DialogTemplates::Register(std::string(kQuitGameDialogTemplate), &BuildQuitGameDialog);
}

DialogDB* CreateDialogRegistry(const DialogTypesSO* table) {
  Engine::Canvas* canvas = Engine::Canvas::Create("DialogDB", kOverlayCanvasOrder);
  SceneObject& root = canvas->gameObject();
  Engine::RectTransform* shade = UiParts::Stretched(root.transform(), "Overlay");
  auto* image = shade->gameObject().AddComponent<Engine::UiImage>();
  image->SetColor(DialogSkin::kShade);
  // Off until the overlay hears onDialogsOpened.
  image->SetEnabled(false);
  shade->gameObject().AddComponent<DialogOverlay>();
  auto* db = root.AddComponent<DialogDB>();
  db->dialogTypeSO = table;
  root.AddComponent<SetCam>();
  // Gives back the instance the singleton holds, which need not be the one added above.
  return DialogDB::Ins() == db ? db : DialogDB::Ins();
}

}  // namespace Tavrin::Panekit
