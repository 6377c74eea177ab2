// A picture of the board on the battlefield: units of several levels on battle
// and reserve slots, one selected by a tap (lifted, the ring under it) and one
// carried by the finger over the reserve grid: look at it before shipping art.
//
//   board_sample OUT.png
#include <cstdio>
#include <memory>
#include <string>

#include "board/BoardController.h"
#include "board/Node.h"
#include "content/BattlefieldArt.h"
#include "content/BoardPrefab.h"
#include "content/GameLayers.h"
#include "content/UnitPrefabs.h"
#include "data/GameCatalogue.h"
#include "data/assets/AssetFile.h"
#include "foundation/ActionEventDispatcher.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/fsm/StateMachineService.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/TweenService.h"
#include "pooling/PoolersManager.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;

// Slot index and gun id: battle slots first, lane by lane from the bottom.
constexpr int kPlaced[][2] = {{0, 0}, {3, 2}, {5, 5}, {6, 1}, {8, 3}, {11, 7}, {13, 11}, {16, 4}};
constexpr int kSelectedSlot = 6;
constexpr int kCarriedSlot = 8;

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
  const std::unique_ptr<Plumeward::GameCatalogue> catalogue =
      Plumeward::GameCatalogue::Load(Plumeward::AssetDataDirectory(), error);
  if (!catalogue) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  Screen::SetSize(kWidth, kHeight);
  Application app;
  TweenService tweens(app);
  StateMachineService machines(app);
  Physics2D physics(app);
  ScriptedInputBackend script;
  InputService input(app, script);
  auto target = SdlRenderer::Offscreen(kWidth, kHeight, TextureStore::Main());
  if (!target) return 1;
  RenderService render(app, *target);

  Plumeward::NameGameLayers();
  SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  Plumeward::RegisterUnitPrefabs(catalogue->gunShop);
  Cistern::PoolersManager::Create(catalogue->pools);
  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  Camera* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 9.6f;
  Plumeward::BuildBattlefield();
  Plumeward::BoardController* board = Plumeward::BuildBoard();
  app.Tick(kFrame);
  for (const auto& [slot, gun] : kPlaced)
    board->nodeList[slot]->CreateItem(gun, catalogue->gunShop.gunStats[static_cast<size_t>(gun)].poolKey);

  auto screen = [camera](Vec3 world) {
    const Vec3 s = camera->WorldToScreenPoint(world);
    return Vec2{s.x, s.y};
  };
  const Vec3 selected = board->nodeList[kSelectedSlot]->transform().position();
  const Vec3 carried = board->nodeList[kCarriedSlot]->transform().position();
  script.PressAt(screen(selected)).Release().EndFrame();
  script.PressAt(screen(carried)).EndFrame();
  for (int i = 1; i <= 20; ++i) script.MoveTo(screen(carried + Vec3{0.06f * i, 0.05f * i, 0})).EndFrame();
  for (int frame = 0; frame < 22; ++frame) app.Tick(kFrame);
  return render.SaveScreenshot(*target, argv[1]) ? 0 : 1;
}
