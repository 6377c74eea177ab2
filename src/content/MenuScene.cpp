/*
 * Assembles the menu: camera and battlefield first, then a canvas with a dimming layer and a safe
 * area holding the widgets. Small helpers create anchored pieces, and the builder hands the
 * resulting pointers to MainUI, which receives the clicks and the coin text, and to MainUIAnim,
 * which receives the logo, counter and buttons. Both components sit on one object that stays
 * inactive until this wiring is finished. The first scene controller is created last, when the
 * whole menu exists.
 */
#include "content/MenuScene.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/BattlefieldArt.h"
#include "content/BoosterHud.h"
#include "content/ChestButtonPrefab.h"
#include "content/IconImage.h"
#include "content/MainCamera.h"
#include "content/QuestButtonPrefab.h"
#include "content/ScreenColors.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/DialogType.h"
#include "dialogs/OpenDialogBtn.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/FirstSceneController.h"
#include "screens/MainUI.h"
#include "screens/MainUIAnim.h"
#include "screens/SafeAreaFitter.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;
using Panekit::DialogSkin;
using Panekit::DialogType;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

constexpr Color kSky = Color::Hex(0x24456B);
// Over the battlefield, so the logo and buttons stand out from the art.
constexpr Color kDim = Color::Hex(0x0B1730, 0.5f);
constexpr Vec2 kPlaySize{620, 240};
constexpr Vec2 kMidSize{300, 200};
constexpr float kMidIcon = 96;
constexpr Vec2 kZoneSize{150, 150};

// Every label here starts with the common text edge as its outline; callers that need a shadow,
// another alignment or another outline change the returned copy.
UiParts::LabelStyle Style(int size, Color color, bool bold = true) {
  UiParts::LabelStyle style;
  style.fontSize = size;
  style.color = color;
  style.bold = bold;
  style.outline = ScreenColors::kTextEdge;
  return style;
}

// A rect anchored at (ax, ay) of the parent, pivot there too.
RectTransform* Anchored(Transform& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position) {
  RectTransform* rect = UiParts::Rect(parent, std::move(name), size);
  rect->SetAnchors(anchor, anchor);
  // With the pivot on the anchor, the position is the distance from that point of the parent to
  // the same point of the rect. For the coin counter, anchor {0, 1} and position {30, -30} put its
  // top left corner 30 in and 30 down, whatever the parent's size.
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
  return rect;
}

RectTransform* BuildLogo(Transform& area) {
  RectTransform* logo = Anchored(area, "Logo", {0.5f, 1}, {1040, 320}, {0, -200});
  UiParts::LabelStyle title = Style(132, ScreenColors::kGold);
  title.shadow = true;
  UiParts::Label(logo->transform(), "Title", "PLUMEWARD", title, {1040, 190}, {0, 50});
  UiParts::Label(logo->transform(), "Motto", "merge, upgrade, hold the line", Style(46, ScreenColors::kCream, false),
                 {1000, 80}, {0, -90});
  return logo;
}

RectTransform* BuildCoinCounter(Transform& area, MainUI& ui) {
  RectTransform* pill = Anchored(area, "Coins", {0, 1}, {400, 120}, {30, -30});
  UiParts::Image(pill->transform(), "Back", DialogSkin::Groove({400, 120}), {400, 120});
  UiParts::Image(pill->transform(), "Coin", DialogSkin::Coin(104), {104, 104}, {-140, 0});
  UiParts::LabelStyle style = Style(64, ScreenColors::kCream);
  style.alignment = TextAnchor::MiddleLeft;
  // Left aligned and placed past the coin, so a growing amount extends to the right. The coin
  // spans x -192 to -88 in the pill and the text box -85 to 185.
  ui.m_coinCountingTxt = UiParts::Label(pill->transform(), "Coin Amount", "0", style, {270, 110}, {50, 0});
  return pill;
}

// A skinned button with an icon over its caption; the icon stays empty until
// the game has one of that name.
Button* IconButton(Transform& parent, std::string name, SkinColor color, std::string_view caption,
                   std::string_view icon, Vec2 position) {
  // The skin's own caption is left empty because the caption is added below, lowered to make room
  // for the icon.
  Button* button = UiParts::SkinButton(parent, std::move(name), color, "", kMidSize, position);
  ShowIcon(UiParts::Image(button->transform(), "Icon", nullptr, {kMidIcon, kMidIcon}, {0, 30}), icon);
  UiParts::LabelStyle style = Style(42, Color::White());
  style.outline = DialogSkin::Edge(color);
  UiParts::Label(button->transform(), "Caption", caption, style, {kMidSize.x - 20, 60}, {0, -52});
  return button;
}

// For buttons that only open a dialog: the component carries the type, so MainUI needs no handler
// for them.
void OpensDialog(Button& button, DialogType type) {
  auto* opener = button.gameObject().AddComponent<Panekit::OpenDialogBtn>();
  opener->dialogType = type;
}

// The right edge over the middle of the screen: a column of three zones, in
// the order of their names.
std::array<RectTransform*, 3> BuildZones(Transform& area) {
  const char* names[] = {"Chest Button Zone", "Quest Button Zone", "Booster Shop Button Zone"};
  std::array<RectTransform*, 3> zones{};
  // Measured from the middle of the right edge. Each step is 150 + 30 = 180, so the zones sit at y
  // 330, 150 and -30.
  float y = 330;
  for (size_t i = 0; i < zones.size(); ++i) {
    zones[i] = Anchored(area, names[i], {1, 0.5f}, kZoneSize, {-30, y});
    y -= kZoneSize.y + 30;
  }
  return zones;
}

}  // namespace

void BuildMenuScene() {
  CreateMainCamera(kSky);
  BuildBattlefield();
  Canvas* canvas = Canvas::Create("Menu Canvas");
  Transform& root = canvas->transform();
  // A child of the canvas root rather than of the safe area, so the dimming also covers the
  // margins that the safe area leaves out.
  UiParts::Stretched(root, "Dim")->gameObject().AddComponent<UiImage>()->SetColor(kDim);
  RectTransform* area = UiParts::Stretched(root, "Safe Area");
  area->gameObject().AddComponent<SafeAreaFitter>();
  Transform& safe = area->transform();

  // The controllers' object is built inactive: both read what they are given at creation.
  SceneObject* screen = SceneObject::Create("Main UI", &root);
  screen->SetActive(false);
  auto* ui = screen->AddComponent<MainUI>();
  auto* anim = screen->AddComponent<MainUIAnim>();

  // The builders return the outer rect of each piece, so moving it carries the children along.
  anim->m_logo = BuildLogo(safe);
  anim->m_coinCounting = BuildCoinCounter(safe, *ui);

  Button* play = UiParts::SkinButton(safe, "Play", SkinColor::Green, "PLAY", kPlaySize, {0, 40});
  play->onClick.Add(ui, &MainUI::PlayGame);
  anim->m_playBtn = play->gameObject().GetComponent<RectTransform>();

  // Three buttons of 300 and two gaps of 40 make the width 980. The step below is 300 + 40 = 340,
  // giving centres at -340, 0 and 340.
  RectTransform* row = Anchored(safe, "Menu Buttons", {0.5f, 0}, {3 * kMidSize.x + 80, kMidSize.y}, {0, 260});
  Transform& mids = row->transform();
  const float step = kMidSize.x + 40;
  Button* shop = IconButton(mids, "Shop", SkinColor::Orange, "SHOP", "shop", {-step, 0});
  OpensDialog(*shop, DialogType::ShopDialog);
  Button* settings = IconButton(mids, "Settings", SkinColor::Blue, "SETTINGS", "settings", {0, 0});
  OpensDialog(*settings, DialogType::Setting);
  Button* rate = IconButton(mids, "Rate Us", SkinColor::Purple, "RATE US", "star_on", {step, 0});
  // Unlike its two neighbours, this button goes through MainUI instead of an OpenDialogBtn.
  rate->onClick.Add(ui, &MainUI::OpenRateUsDialog);
  // Kept in left to right order: shop, settings, rate us.
  for (Button* b : {shop, settings, rate}) anim->m_midBtns.emplace_back(b->gameObject().GetComponent<RectTransform>());

  const std::array<RectTransform*, 3> zones = BuildZones(safe);
  // The zones are picked by index, so these must agree with the name list in BuildZones: 0 chest,
  // 1 quest, 2 booster shop. The order of the three calls does not matter.
  BuildChestButton(*zones[0])->onClick.Add(ui, &MainUI::OpenChestDialog);
  BuildBoosterShopButton(*zones[2])->onClick.Add(ui, &MainUI::OpenBoosterDialog);
  BuildQuestButton(*zones[1])->onClick.Add(ui, &MainUI::OpenQuestDialog);
  // Must stay after the last assignment to ui and anim; activating earlier would let them start
  // with fields still unset.
  screen->SetActive(true);
  SceneObject::Create("First Scene")->AddComponent<FirstSceneController>();
}

}  // namespace Tavrin::Plumeward
