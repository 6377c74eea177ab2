// A picture of the board on the battlefield: units of several levels on battle
// and reserve slots, one selected by a tap (lifted, the ring under it) and one
// carried by the finger over the reserve grid: look at it before shipping art.
//
//   board_sample OUT.png
#include <memory>

#include "board/BoardController.h"
#include "board/Node.h"
#include "content/BattlefieldArt.h"
#include "content/BoardPrefab.h"
#include "content/GameLayers.h"
#include "content/UnitPrefabs.h"
#include "data/GameCatalogue.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/render/Camera.h"
#include "foundation/ActionEventDispatcher.h"
#include "harness/SampleHarness.h"
#include "pooling/PoolersManager.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;

// Slot index and gun id: battle slots first, lane by lane from the bottom.
constexpr int kPlaced[][2] = {{0, 0}, {3, 2}, {5, 5}, {6, 1}, {8, 3}, {11, 7}, {13, 11}, {16, 4}};
constexpr int kSelectedSlot = 6;
constexpr int kCarriedSlot = 8;

}  // namespace

int main(int argc, char** argv) {
  if (!Samples::HasPicturePath(argc, argv)) return 2;
  Samples::LogWarningsToStderr();
  const std::unique_ptr<Plumeward::GameCatalogue> catalogue = Samples::LoadCatalogue();
  if (!catalogue) return 1;
  Samples::Stage stage(kWidth, kHeight, {.stateMachines = true, .physics = true, .ui = false});
  if (!stage.ready()) return 1;
  ScriptedInputBackend script;
  InputService input(stage.app(), script);

  Plumeward::NameGameLayers();
  SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  Plumeward::RegisterUnitPrefabs(catalogue->gunShop);
  Cistern::PoolersManager::Create(catalogue->pools);
  const Camera* camera = Samples::SampleCamera({0, 0}, 9.6f);
  Plumeward::BuildBattlefield();
  Plumeward::BoardController* board = Plumeward::BuildBoard();
  stage.Frames(1);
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
  stage.Frames(22);
  return stage.Save(argv[1]) ? 0 : 1;
}
