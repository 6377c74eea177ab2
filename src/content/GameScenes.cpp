#include "content/GameScenes.h"

#include "content/EffectPrefabs.h"
#include "content/EnemyPrefabs.h"
#include "content/OutOfCoinDialogPrefab.h"
#include "content/SaveNoticePrefab.h"
#include "content/ScreenFaderPrefab.h"
#include "content/ShieldPrefab.h"
#include "data/DataGroup.h"
#include "data/GameCatalogue.h"
#include "data/DrillPlay.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/FirstSceneController.h"
#include "flow/GameScene.h"
#include "flow/LoadingScene.h"
#include "flow/LoadingUI.h"
#include "foundation/ActionEventDispatcher.h"
#include "pooling/PoolersManager.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

constexpr Color kNight = Color::Hex(0x16213A);
constexpr Color kCream = Color::Hex(0xFFF4DC);
constexpr Color kGold = Color::Hex(0xFFC83D);

void MainCamera(Color background) {
  SceneObject* o = SceneObject::Create("Main Camera");
  o->SetTag("MainCamera");
  o->transform().SetLocalPosition({0, 0, -10});
  auto* cam = o->AddComponent<Camera>();
  cam->orthographicSize = 9.6f;
  cam->backgroundColor = background;
}

UiParts::LabelStyle TitleStyle() {
  UiParts::LabelStyle style;
  style.fontSize = 120;
  style.color = kGold;
  style.bold = true;
  style.outline = Color::Hex(0x0B1220, 0.8f);
  return style;
}

UiParts::LabelStyle PlainStyle(int size) {
  UiParts::LabelStyle style;
  style.fontSize = size;
  style.color = kCream;
  return style;
}

void BuildLoading() {
  MainCamera(kNight);
  Transform& root = Canvas::Create("Loading Canvas")->transform();
  UiParts::Stretched(root, "Backdrop")->gameObject().AddComponent<UiImage>()->SetColor(kNight);
  UiParts::Label(root, "Title", "PLUMEWARD", TitleStyle(), {960, 200}, {0, 230});
  UiParts::Label(root, "Motto", "merge, upgrade, hold the line", PlainStyle(40), {900, 80}, {0, 96});
  UiParts::Image(root, "Bar Back", DialogSkin::Groove({720, 56}), {720, 56}, {0, -384});
  UiImage* bar = UiParts::Image(root, "Bar", DialogSkin::BarFill(SkinColor::Yellow, {700, 40}), {700, 40}, {0, -384});
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  bar->SetFillAmount(0);
  Text* progress = UiParts::Label(root, "Progress", "Loading...0%", PlainStyle(40), {720, 70}, {0, -480});

  SceneObject* driver = SceneObject::Create("Loading");
  auto* ui = driver->AddComponent<LoadingUI>();
  ui->m_slider = bar;
  ui->m_progressTxt = progress;
  auto* loading = driver->AddComponent<LoadingScene>();
  loading->m_dataScene = GameScene::DataTransfer;
  loading->m_finalScene = GameScene::Menu;
  loading->OnLoading.Add(ui, &LoadingUI::UpdateUI);
}

// Kept managers: each claims its single instance here and survives every load.
// The catalogue comes after the player record, whose creation defaults its
// start-up builds on.
void BuildDataTransfer(GameCatalogue& catalogue, int drillEveryFrames) {
  SceneObject* managers = SceneObject::Create("Managers");
  managers->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  managers->AddComponent<UserDataHandler>();
  managers->AddComponent<DataGroup>()->SetAssets(catalogue);
  if (drillEveryFrames > 0) managers->AddComponent<DrillPlay>()->everyFrames = drillEveryFrames;
  ScreenFaderPrefab().Instantiate();
  SaveNoticePrefab().Instantiate();
  Panekit::CreateDialogRegistry(&catalogue.dialogs);
  Cistern::PoolersManager::Create(catalogue.pools);
}

void BuildMenu() {
  MainCamera(Color::Hex(0x24456B));
  Transform& root = Canvas::Create("Menu Canvas")->transform();
  UiParts::Label(root, "Title", "PLUMEWARD", TitleStyle(), {960, 200}, {0, 380});
  SceneObject::Create("First Scene")->AddComponent<FirstSceneController>();
}

}  // namespace

void RegisterGameScenes(SceneManager& scenes, GameCatalogue& catalogue, int drillEveryFrames) {
  Panekit::RegisterGenericDialogTemplates();
  RegisterOutOfCoinDialogTemplate();
  RegisterEffectPrefabs();
  RegisterEnemyPrefabs(catalogue.enemyStats);
  RegisterShieldPrefabs(catalogue.shieldStat);
  scenes.Register(EnumName(GameScene::Loading), BuildLoading);
  scenes.Register(EnumName(GameScene::DataTransfer), [&catalogue, drillEveryFrames] { BuildDataTransfer(catalogue, drillEveryFrames); });
  scenes.Register(EnumName(GameScene::Menu), BuildMenu);
}

}  // namespace Tavrin::Plumeward
