/*
 * Builds the ad screen in code: a dark cover that holds two panels, one for the simulated ad and
 * one for a form with decline and accept buttons. The builders store in AdScreen the texts, button
 * and panels it works with, and bind the clicks to its handlers. The cover and both panels are
 * left inactive, so a new screen shows nothing until they are activated.
 */
#include "content/AdScreenPrefab.h"

#include "content/GameDialogParts.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/UiParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/AdScreen.h"
#include "screens/SoundBtn.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;
namespace Parts = GameDialogParts;

constexpr int kAdCanvasOrder = 1100;  // over everything, the screen fader included
// At 0.94 opacity the screen beneath stays faintly visible.
constexpr Color kCover = Color::Hex(0x0B1220, 0.94f);
constexpr Vec2 kAdPanel{940, 1300};
constexpr Vec2 kFormPanel{920, 1080};
constexpr float kCloseDiameter = UiParts::kMinTouch;

// A panel of `size` with a title ribbon of that colour; returns the panel.
UiImage* TitledPanel(Transform& parent, const char* name, Vec2 size, SkinColor color, Text** title) {
  UiImage* panel = UiParts::Image(parent, name, DialogSkin::Panel(size), size);
  // The ribbon takes 80 % of the panel's width: 752 for the ad panel and 736 for the form.
  const Vec2 ribbon{size.x * 0.8f, 170};
  // The offset follows half the panel's height, which keeps the ribbon near the top edge at either
  // size: 1300 / 2 - 30 = 620 for the ad, 1080 / 2 - 30 = 510 for the form.
  UiImage* band =
      UiParts::Image(panel->transform(), "Ribbon", DialogSkin::Ribbon(color, ribbon), ribbon, {0, size.y / 2 - 30});
  // Decoration only, so it must not catch touches.
  band->raycastTarget = false;
  UiParts::LabelStyle style;
  style.fontSize = 58;
  style.color = Color::White();
  style.bold = true;
  style.outline = DialogSkin::Edge(color);
  style.shadow = true;
  *title = UiParts::Label(band->transform(), "Title", "", style, {ribbon.x - 150, 110}, {0, 20});
  return panel;
}

void BuildAdPanel(Transform& cover, AdScreen& screen) {
  Text* title = nullptr;
  UiImage* panel = TitledPanel(cover, "Ad", kAdPanel, SkinColor::Purple, &title);
  title->SetText("TEST AD");
  Transform& p = panel->transform();
  Parts::Icon(p, "Icon", "ad", {320, 320}, {0, 290});
  UiParts::LabelStyle format;
  format.fontSize = 72;
  format.bold = true;
  format.color = DialogSkin::Base(SkinColor::Purple);
  // Created empty, like the countdown and the note below; the screen gets the pointer so that it
  // can set the text.
  screen.adFormat = UiParts::Label(p, "Format", "", format, {860, 100}, {0, 70});
  Parts::Body(p, "About", "A test ad from the simulated\nad network: no real ad is shown.", 44, {860, 130}, {0, -70});
  constexpr Vec2 kPlate{720, 150};
  UiImage* plate =
      UiParts::Image(p, "Countdown", DialogSkin::Button(SkinColor::Yellow, kPlate), kPlate, {0, -270});
  // The plate is drawn with a button's skin but only shows the countdown, so it takes no touches.
  plate->raycastTarget = false;
  UiParts::LabelStyle count;
  count.fontSize = 64;
  count.bold = true;
  count.color = Color::White();
  count.outline = DialogSkin::Edge(SkinColor::Yellow);
  // The label is 60 by 40 smaller than its plate, 660 by 110, which leaves a margin around the
  // text.
  screen.countdown = UiParts::Label(plate->transform(), "Text", "", count, kPlate - Vec2{60, 40}, {0, 8});
  UiParts::LabelStyle noteStyle;
  noteStyle.fontSize = 44;
  noteStyle.bold = true;
  noteStyle.color = DialogSkin::Base(SkinColor::Red);
  screen.note = UiParts::Label(p, "Note", "", noteStyle, {860, 80}, {0, -420});
  Parts::Body(p, "Thanks", "Thank you for supporting Plumeward", 38, {860, 70}, {0, -540});
  // Placed from the panel's size, so the button moves along if kAdPanel changes.
  Button* close = UiParts::CloseButton(p, UiParts::CloseButtonAt(kAdPanel), kCloseDiameter);
  SoundBtn::AddTo(*close);
  close->onClick.Add(&screen, &AdScreen::OnCloseClick);
  screen.closeButton = close;
  screen.adPanel = &panel->gameObject();
  panel->gameObject().SetActive(false);
}

void BuildFormPanel(Transform& cover, AdScreen& screen) {
  Text* title = nullptr;
  UiImage* panel = TitledPanel(cover, "Form", kFormPanel, SkinColor::Blue, &title);
  // The ad's title is fixed text, but the form's is handed to the screen, as its wording is not
  // known here.
  screen.formTitle = title;
  Transform& p = panel->transform();
  Parts::Icon(p, "Icon", "settings", {170, 170}, {0, 300});
  screen.formBody = Parts::Body(p, "Text", "", 42, {820, 420}, {0, 0});
  // The two buttons of 380 take 760 of the row's 840, which leaves 80 for spacing.
  RectTransform* row = Parts::ButtonRow(p, 840, 170, -370);
  Parts::IconButton(row->transform(), "Decline", SkinColor::Blue, "", "DECLINE", {380, 160})
      ->onClick.Add(&screen, &AdScreen::OnDeclineClick);
  Parts::IconButton(row->transform(), "Accept", SkinColor::Green, "", "ACCEPT", {380, 160})
      ->onClick.Add(&screen, &AdScreen::OnAcceptClick);
  screen.formPanel = &panel->gameObject();
  // Each panel is hidden by itself, so activating the cover alone brings up neither.
  panel->gameObject().SetActive(false);
}

}  // namespace

const Prefab& AdScreenPrefab() {
  // Built on the first call and shared by later ones. The lambda captures nothing and works only
  // on the root it is given.
  static const Prefab prefab("AdScreen", [](SceneObject& root) {
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>()->sortingOrder = kAdCanvasOrder;
    RectTransform* cover = UiParts::Stretched(root.transform(), "Cover");
    cover->gameObject().AddComponent<UiImage>()->SetColor(kCover);
    // Sits on the root, not on the cover, so the component stays active while the cover is hidden.
    // It must exist before the two builders run, since they store pointers in it and bind clicks
    // to it.
    auto* screen = root.AddComponent<AdScreen>();
    screen->cover = &cover->gameObject();
    BuildAdPanel(cover->transform(), *screen);
    BuildFormPanel(cover->transform(), *screen);
    cover->gameObject().SetActive(false);
  });
  return prefab;
}

}  // namespace Tavrin::Plumeward
