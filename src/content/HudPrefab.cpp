/*
 * Builds the gameplay HUD on one canvas and ties its parts to a GUIManager on the same object.
 * BuildHud makes the manager early, since handlers and fields need it, then adds the top bar, the
 * shield and board controls, the gun row, the zones with their content and the banner. Labels and
 * drawers are stored in the manager's fields for it to update; buttons call its methods or act
 * through components of their own. The coin count is refreshed at the end, when its label is in
 * place.
 */
#include "content/HudPrefab.h"

#include "combat/shield/RepairShieldButton.h"
#include "combat/shield/Shield.h"
#include "combat/shield/UpgradeShieldButton.h"
#include "content/BoardPrefab.h"
#include "content/BoosterHud.h"
#include "content/ChestButtonPrefab.h"
#include "content/GunSelectionPrefab.h"
#include "content/HudParts.h"
#include "content/QuestButtonPrefab.h"
#include "content/ScreenColors.h"
#include "content/ShieldHud.h"
#include "content/SkillRowPrefab.h"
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
#include "progression/ActiveBoosterDrawer.h"
#include "screens/GUIManager.h"
#include "screens/ImageFilled.h"
#include "screens/SafeAreaFitter.h"
#include "screens/SkillCollectedDrawer.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

constexpr int kHudCanvasOrder = 10;
constexpr Vec2 kTopBarSize{1080, 150};
constexpr Vec2 kCoinPillSize{360, 120};
constexpr Vec2 kProgressSize{400, 26};
constexpr Vec2 kBannerSize{760, 150};

// Anchored to the top edge of the safe area, so a tall phone keeps it at the
// top and a notch does not cover it.
RectTransform* TopBar(Transform& root) {
  RectTransform* safe = UiParts::Stretched(root, "Safe Area");
  safe->gameObject().AddComponent<SafeAreaFitter>();
  RectTransform* bar = UiParts::Rect(safe->transform(), "Top Bar", kTopBarSize);
  // Anchor and pivot are both at the top centre, so the -22 below is the gap between the safe
  // area's top edge and the bar's. The position is set after them because it is measured from the
  // anchors.
  bar->SetAnchors({0.5f, 1}, {0.5f, 1});
  bar->SetPivot({0.5f, 1});
  bar->SetAnchoredPosition({0, -22});
  return bar;
}

Text* BuildCoinPill(Transform& bar) {
  RectTransform* pill = UiParts::Rect(bar, "Coins", kCoinPillSize, {-340, 0});
  UiParts::Image(pill->transform(), "Back", DialogSkin::Groove(kCoinPillSize), kCoinPillSize);
  UiParts::Image(pill->transform(), "Coin", DialogSkin::Coin(100), {100, 100}, {-122, 0});
  UiParts::LabelStyle style = HudLabel(64, ScreenColors::kCream);
  // Left alignment keeps the first digit next to the coin however long the amount is: the coin
  // ends at x -72 and the text box starts at -60.
  style.alignment = TextAnchor::MiddleLeft;
  return UiParts::Label(pill->transform(), "Coin Amount", "0", style, {240, 110}, {60, 0});
}

ImageFilled* BuildWaveProgress(Transform& bar) {
  UiImage* groove = UiParts::Image(bar, "Wave Progress", DialogSkin::Groove(kProgressSize), kProgressSize, {60, -45});
  UiImage* fill = UiParts::Image(groove->transform(), "Fill", DialogSkin::BarFill(SkinColor::Yellow, kProgressSize),
                                 kProgressSize);
  // The fill is as large as the groove and shows a share of itself, so the amount 0 hides it whole
  // until progress is reported through the ImageFilled on the groove.
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  fill->SetFillAmount(0);
  auto* progress = groove->gameObject().AddComponent<ImageFilled>();
  progress->SetFilledImage(fill);
  return progress;
}

void BuildBanner(Transform& root, GUIManager& gui) {
  // At its home the 760-unit banner covers x -1480 to -720, wholly to the left of a 1080-wide
  // canvas, whose edge is at -540.
  RectTransform* banner = UiParts::Rect(root, "Wave Banner", kBannerSize, HudLayout::kBannerHome);
  UiParts::Image(banner->transform(), "Ribbon", DialogSkin::Ribbon(SkinColor::Orange, kBannerSize), kBannerSize)
      ->raycastTarget = false;
  gui.m_waveCountingAnimTxt =
      UiParts::Label(banner->transform(), "Banner Text", "", HudLabel(84, Color::White()), {700, 120}, {0, 8});
  gui.m_waveBanner = banner;
  banner->gameObject().SetActive(false);
}

RectTransform* Zone(Transform& root, std::string name, Vec2 size, Vec2 at) {
  return UiParts::Rect(root, std::move(name), size, at);
}

// Empty rects that the progression screens fill.
struct HudZones {
  RectTransform* boosterList = nullptr;
  RectTransform* skillRow = nullptr;
  RectTransform* chestButton = nullptr;
  RectTransform* questButton = nullptr;
  RectTransform* boosterShopButton = nullptr;
};

HudZones BuildZones(Transform& root) {
  HudZones zones;
  zones.boosterList = UiParts::Rect(root, "Booster List Zone", HudLayout::kBoosterListSize);
  // Anchored to the middle of the right edge with its top right corner as pivot: the offset (-8,
  // -60) puts that corner 8 units in from the edge and 60 below the centre, and the 508-unit list
  // reaches down to -568.
  zones.boosterList->SetAnchors({1, 0.5f}, {1, 0.5f});
  zones.boosterList->SetPivot({1, 1});
  zones.boosterList->SetAnchoredPosition(HudLayout::kBoosterListTopRight);
  zones.skillRow = Zone(root, "Skill Row Zone", HudLayout::kSkillRowSize, HudLayout::kSkillRowAt);
  // The three side zones are 150 wide with centres 160 apart, which leaves 10 units between
  // neighbours.
  zones.chestButton = Zone(root, "Chest Button Zone", HudLayout::kSideButtonSize, HudLayout::kChestButtonAt);
  zones.questButton = Zone(root, "Quest Button Zone", HudLayout::kSideButtonSize, HudLayout::kQuestButtonAt);
  zones.boosterShopButton =
      Zone(root, "Booster Shop Button Zone", HudLayout::kSideButtonSize, HudLayout::kBoosterShopButtonAt);
  return zones;
}

}  // namespace

GUIManager* BuildHud(Shield* shield, AutoSpawnGun& autoSpawner) {
  Canvas* canvas = Canvas::Create("HUD Canvas", kHudCanvasOrder);
  Transform& root = canvas->transform();
  auto* gui = canvas->gameObject().AddComponent<GUIManager>();

  RectTransform* bar = TopBar(root);
  Transform& top = bar->transform();
  gui->m_coinCountingTxt = BuildCoinPill(top);
  gui->m_waveCountingTxt =
      UiParts::Label(top, "Waves", GUIManager::WaveText(1, 1), HudLabel(64, ScreenColors::kGold), {440, 84}, {60, 20});
  gui->m_waveProgress = BuildWaveProgress(top);
  Button* pause = IconButton(top, "Pause", SkinColor::Blue, "pause", "II", HudLayout::kPauseSize, {440, 0});
  pause->onClick.Add(gui, &GUIManager::OpenPauseDialog);

  const ShieldButtons buttons = BuildShieldButtons(root);
  // A shield button is bound only if it was built; `shield` itself is passed on as it came,
  // without a check here.
  if (buttons.repair) buttons.repair->SetShield(shield);
  if (buttons.upgrade) buttons.upgrade->SetShield(shield);
  BuildBoardHud(root, autoSpawner);
  BuildGunSelection(root);
  // The progression screens build their buttons and lists into these.
  const HudZones zones = BuildZones(root);
  BuildChestButton(*zones.chestButton)->onClick.Add(gui, &GUIManager::OpenChestDialog);
  gui->m_collectedSkillDrawer = BuildSkillRow(*zones.skillRow);
  gui->m_activeBoosterDrawer = BuildActiveBoosterList(*zones.boosterList);
  BuildBoosterShopButton(*zones.boosterShopButton)->onClick.Add(gui, &GUIManager::OpenBoosterDialog);
  // The quest button opens its dialog through a component of its own, set to the Quest type; the
  // chest and booster shop buttons go through the GUIManager.
  BuildQuestButton(*zones.questButton)->gameObject().AddComponent<Panekit::OpenDialogBtn>()->dialogType =
      Panekit::DialogType::Quest;
  BuildBanner(root, *gui);
  gui->UpdateCoinCounting();
  return gui;
}

}  // namespace Tavrin::Plumeward
