#include "content/GameScenes.h"

#include "content/ScreenFaderPrefab.h"
#include "content/UiBuild.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "flow/GameScene.h"
#include "flow/LoadingScene.h"
#include "flow/LoadingUI.h"
#include "foundation/ActionEventDispatcher.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;

constexpr Color kInk = Color::Hex(0x16213A);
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

void BuildLoading() {
  MainCamera(kInk);
  RectTransform* root = Canvas::Create("Loading Canvas")->rectTransform();
  UiBuild::Panel("Backdrop", root, {0.5f, 0.5f}, {}, {1080, 1920}, kInk)->rectTransform()->Stretch();
  UiBuild::Label("Title", root, {0.5f, 0.62f}, {}, {900, 200}, "PLUMEWARD", 120, kGold, FontStyle::Bold);
  UiBuild::Label("Motto", root, {0.5f, 0.55f}, {}, {900, 80}, "merge, upgrade, hold the line", 40, kCream);
  UiBuild::Panel("Bar Back", root, {0.5f, 0.3f}, {}, {720, 48}, Color::Hex(0x2C3A5C));
  UiImage* bar = UiBuild::Panel("Bar", root, {0.5f, 0.3f}, {}, {700, 32}, kGold);
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  bar->SetFillAmount(0);
  Text* progress = UiBuild::Label("Progress", root, {0.5f, 0.25f}, {}, {720, 70}, "Loading...0%", 40, kCream);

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
void BuildDataTransfer(GameCatalogue& catalogue) {
  SceneObject* managers = SceneObject::Create("Managers");
  managers->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  managers->AddComponent<UserDataHandler>();
  managers->AddComponent<DataGroup>()->SetAssets(catalogue);
  ScreenFaderPrefab().Instantiate();
}

void BuildMenu() {
  MainCamera(Color::Hex(0x24456B));
  RectTransform* root = Canvas::Create("Menu Canvas")->rectTransform();
  UiBuild::Label("Title", root, {0.5f, 0.7f}, {}, {900, 200}, "PLUMEWARD", 120, kGold, FontStyle::Bold);
}

}  // namespace

void RegisterGameScenes(SceneManager& scenes, GameCatalogue& catalogue) {
  scenes.Register(EnumName(GameScene::Loading), BuildLoading);
  scenes.Register(EnumName(GameScene::DataTransfer), [&catalogue] { BuildDataTransfer(catalogue); });
  scenes.Register(EnumName(GameScene::Menu), BuildMenu);
}

}  // namespace Tavrin::Plumeward
