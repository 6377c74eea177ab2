#include "content/GameplayScene.h"

#include <string>
#include <utility>
#include <vector>

#include "camera/LimitArea.h"
#include "content/BattlefieldArt.h"
#include "content/BoardPrefab.h"
#include "content/GameLayers.h"
#include "content/HudPrefab.h"
#include "content/MainCamera.h"
#include "content/HudParts.h"
#include "content/ScreenColors.h"
#include "combat/shield/Shield.h"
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
#include "screens/LevelOutcomeNotice.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

using ScreenColors::kGold;

constexpr Color kSky = Color::Hex(0x2B3F66);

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

void BuildOutcomeNotice() {
  Transform& root = Canvas::Create("Outcome Canvas", 11)->transform();
  RectTransform* holder = UiParts::Stretched(root, "Level Outcome");
  auto* notice = holder->gameObject().AddComponent<LevelOutcomeNotice>();
  RectTransform* shade = UiParts::Stretched(holder->transform(), "Notice");
  shade->gameObject().AddComponent<UiImage>()->SetColor(DialogSkin::kShade);
  const Vec2 panelSize{900, 720};
  RectTransform* panel = UiParts::Rect(shade->transform(), "Panel", panelSize, {0, 260});
  UiParts::Image(panel->transform(), "Back", DialogSkin::Panel(panelSize), panelSize);
  UiParts::LabelStyle titleStyle = HudLabel(96, kGold);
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
  BuildOutcomeNotice();
}

}  // namespace Tavrin::Plumeward
