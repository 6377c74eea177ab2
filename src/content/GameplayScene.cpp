#include "content/GameplayScene.h"

#include <string>
#include <utility>
#include <vector>

#include "camera/LimitArea.h"
#include "content/BattlefieldArt.h"
#include "content/BoardPrefab.h"
#include "content/GameLayers.h"
#include "content/MainCamera.h"
#include "content/ScreenColors.h"
#include "combat/shield/RepairShieldButton.h"
#include "combat/shield/UpgradeShieldButton.h"
#include "content/ShieldHud.h"
#include "content/ShieldPrefab.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/GameController.h"
#include "screens/CoinCounter.h"
#include "screens/LevelOutcomeNotice.h"
#include "screens/WaveCounter.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

using ScreenColors::kCream;
using ScreenColors::kGold;

constexpr Color kSky = Color::Hex(0x2B3F66);

UiParts::LabelStyle HudStyle(int size, Color color) {
  UiParts::LabelStyle style;
  style.fontSize = size;
  style.color = color;
  style.bold = true;
  style.outline = ScreenColors::kTextEdge;
  return style;
}

void BuildLimitArea() {
  SceneObject* area = SceneObject::Create("Limit Area");
  area->SetLayer(GameLayer::Wall);
  area->transform().SetPosition(GameplayLayout::kLimitCentre);
  area->AddComponent<BoxCollider2D>(GameplayLayout::kLimitSize)->SetIsTrigger(true);
  area->AddComponent<LimitArea>();
}

std::vector<Ref<SceneObject>> BuildSpawnPoints() {
  SceneObject* root = SceneObject::Create("Spawn Points");
  std::vector<Ref<SceneObject>> points;
  int n = 0;
  for (float y : GameplayLayout::kLaneY) {
    SceneObject* point = SceneObject::Create("Spawn Point " + std::to_string(++n), &root->transform());
    point->transform().SetPosition(Vec3{GameplayLayout::kSpawnX, y, 0});
    points.emplace_back(point);
  }
  return points;
}

// Built inactive so that Awake sees the scene's spawn points and shield.
void BuildGameController(std::vector<Ref<SceneObject>> spawnPoints, Shield* shield) {
  SceneObject* o = SceneObject::Create("Game Controller");
  o->SetActive(false);
  auto* game = o->AddComponent<GameController>();
  game->m_spawnPoints = std::move(spawnPoints);
  game->m_curShield = shield;
  o->SetActive(true);
}

// Anchored to the top edge, so a tall phone keeps it at the top.
RectTransform* TopBar(Transform& root) {
  RectTransform* bar = UiParts::Rect(root, "Top Bar", {1080, 150});
  bar->SetAnchors({0.5f, 1}, {0.5f, 1});
  bar->SetPivot({0.5f, 1});
  bar->SetAnchoredPosition({0, -22});
  return bar;
}

void BuildCoinCounter(Transform& bar) {
  RectTransform* pill = UiParts::Rect(bar, "Coins", {400, 120}, {-300, 0});
  UiParts::Image(pill->transform(), "Back", DialogSkin::Groove({400, 120}), {400, 120});
  UiParts::Image(pill->transform(), "Coin", DialogSkin::Coin(104), {104, 104}, {-140, 0});
  UiParts::LabelStyle style = HudStyle(64, kCream);
  style.alignment = TextAnchor::MiddleLeft;
  Text* amount = UiParts::Label(pill->transform(), "Coin Amount", "0", style, {270, 110}, {50, 0});
  auto* counter = pill->gameObject().AddComponent<CoinCounter>();
  counter->m_coinTxt = amount;
  counter->Redraw();
}

void BuildWaveCounter(Transform& bar) {
  Text* text = UiParts::Label(bar, "Waves", WaveCounter::WaveText(1, 1), HudStyle(68, kGold), {460, 120}, {270, 0});
  text->gameObject().AddComponent<WaveCounter>()->m_waveCountingTxt = text;
}

void BuildOutcomeNotice(Transform& root) {
  RectTransform* holder = UiParts::Stretched(root, "Level Outcome");
  auto* notice = holder->gameObject().AddComponent<LevelOutcomeNotice>();
  RectTransform* shade = UiParts::Stretched(holder->transform(), "Notice");
  shade->gameObject().AddComponent<UiImage>()->SetColor(DialogSkin::kShade);
  const Vec2 panelSize{900, 720};
  RectTransform* panel = UiParts::Rect(shade->transform(), "Panel", panelSize, {0, 260});
  UiParts::Image(panel->transform(), "Back", DialogSkin::Panel(panelSize), panelSize);
  UiParts::LabelStyle titleStyle = HudStyle(96, kGold);
  notice->m_titleTxt = UiParts::Label(panel->transform(), "Title", LevelOutcomeNotice::kClearedTitle, titleStyle, {820, 140}, {0, 220});
  UiParts::LabelStyle detailStyle;
  detailStyle.fontSize = 60;
  notice->m_detailTxt = UiParts::Label(panel->transform(), "Detail", "", detailStyle, {820, 110}, {0, 60});
  Button* goOn = UiParts::SkinButton(panel->transform(), "Go On", SkinColor::Green, "NEXT", {380, 170}, {-200, -170});
  notice->m_goOnTxt = goOn->gameObject().GetComponentInChildren<Text>();
  goOn->onClick.Add(notice, &LevelOutcomeNotice::GoOn);
  Button* menu = UiParts::SkinButton(panel->transform(), "Menu", SkinColor::Blue, "MENU", {380, 170}, {200, -170});
  menu->onClick.Add(notice, &LevelOutcomeNotice::BackToMenu);
  notice->m_panel = &shade->gameObject();
  shade->gameObject().SetActive(false);
}

void BuildHud(Shield* shield, AutoSpawnGun& autoSpawner) {
  Transform& root = Canvas::Create("HUD Canvas", 10)->transform();
  RectTransform* bar = TopBar(root);
  BuildCoinCounter(bar->transform());
  BuildWaveCounter(bar->transform());
  const ShieldButtons buttons = BuildShieldButtons(root);
  if (buttons.repair) buttons.repair->SetShield(shield);
  if (buttons.upgrade) buttons.upgrade->SetShield(shield);
  BuildBoardHud(root, autoSpawner);
  BuildOutcomeNotice(root);
}

}  // namespace

void BuildGameplayScene() {
  CreateMainCamera(kSky);
  BuildBattlefield();
  Shield* shield = BuildShield();
  BuildBattleWall();
  BuildLimitArea();
  BuildGameController(BuildSpawnPoints(), shield);
  BuildBoard();
  BuildHud(shield, *BuildAutoSpawner());
}

}  // namespace Tavrin::Plumeward
