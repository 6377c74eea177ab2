// A picture of the booster shop over the HUD's list of running boosters, two
// of them bought a while ago: look at it before shipping art.
//
//   booster_shop_sample OUT.png
#include <cstdio>
#include <string>

#include "content/BoosterHud.h"
#include "content/BoosterShopDialogPrefab.h"
#include "data/DataGroup.h"
#include "data/GameCatalogue.h"
#include "data/assets/AssetFile.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "dialogs/DialogPrefabs.h"
#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/time/WallClock.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/TimeActionHelper.h"
#include "progression/ActiveBoosterDrawer.h"
#include "progression/BoosterManager.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  Log::AddSink(LogLevel::Warning, [](LogLevel level, const std::string& line) {
    std::fprintf(stderr, "[%s] %s\n", std::string(LogLevelName(level)).c_str(), line.c_str());
  });
  std::string error;
  auto catalogue = Plumeward::GameCatalogue::Load(Plumeward::AssetDataDirectory(), error);
  if (!catalogue) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  double now = 1'800'000'000.0;
  WallClock::SetOverride([&now] { return now; });
  Screen::SetSize(kWidth, kHeight);
  Application app;
  TweenService tweens(app);
  auto target = SdlRenderer::Offscreen(kWidth, kHeight, TextureStore::Main());
  if (!target) return 1;
  RenderService render(app, *target);
  UiPainter ui(render, TextureStore::Main());

  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 9.6f;
  camera->backgroundColor = Color::Hex(0x2B3F66);

  SceneObject* managers = SceneObject::Create("Managers");
  managers->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  auto* record = managers->AddComponent<Plumeward::UserDataHandler>();
  managers->AddComponent<Plumeward::DataGroup>()->SetAssets(*catalogue);
  Plumeward::BoosterManager* boosters = Plumeward::BoosterManager::Create(catalogue->boosters);
  Panekit::RegisterGenericDialogTemplates();
  Plumeward::RegisterBoosterShopDialogTemplate();
  Panekit::DialogDB* db = Panekit::CreateDialogRegistry(&catalogue->dialogs);
  app.Tick(kFrame);

  // Two boosters bought a while ago, running on.
  record->coin = 23456;
  for (auto [type, ago] : {std::pair{Plumeward::BoosterType::DOUBLE_GUN_DAMAGE, 75.0},
                           std::pair{Plumeward::BoosterType::INVINCIBLE_SHIELD, 52.0}})
    if (Plumeward::BoosterController* booster = boosters->GetBoosterCtr(type)) {
      Plumeward::TimeActionHelper::SetActionTime(record->timeActions, booster->m_actionName, now - ago);
      booster->UpdateAction();
    }

  Transform& hud = Canvas::Create("HUD", 10)->transform();
  RectTransform* zone = RectTransform::Create("Booster List Zone", &hud);
  zone->SetAnchors({1, 1}, {1, 1});
  zone->SetPivot({1, 1});
  zone->SetRect({1, 1}, {1, 1}, {-24, -190}, {600, 130});
  Plumeward::BuildActiveBoosterList(*zone)->Draw();
  RectTransform* button = RectTransform::Create("Booster Shop Button Zone", &hud);
  button->SetRect({1, 0.5f}, {1, 0.5f}, {-99, 300}, {150, 150});
  Plumeward::BuildBoosterShopButton(*button);

  db->Show(Panekit::DialogType::BoosterShop, Panekit::ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
  for (int frame = 0; frame < 90; ++frame) {
    now += kFrame;
    app.Tick(kFrame);
  }
  const bool saved = render.SaveScreenshot(*target, argv[1]);
  WallClock::ClearOverride();
  return saved ? 0 : 1;
}
