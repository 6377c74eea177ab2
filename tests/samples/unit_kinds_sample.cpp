// A picture of the units of the twelve gun levels on the board's ground, each
// with its level plate and, ahead of its muzzle, two of its bullets in flight:
// look at it before shipping art. The last row shows the first three again,
// shooting, with their muzzle flash.
//
//   unit_kinds_sample OUT.png
#include <cstdio>
#include <string>

#include "board/GunNumberUI.h"
#include "board/NodeItem.h"
#include "combat/guns/GunController.h"
#include "combat/guns/GunVisual.h"
#include "combat/guns/Projectile.h"
#include "content/BattlefieldArt.h"
#include "content/EffectPrefabs.h"
#include "content/UnitArt.h"
#include "content/UnitPrefabs.h"
#include "engine/core/Application.h"
#include "engine/core/Prefab.h"
#include "engine/fsm/StateMachineService.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/TweenService.h"
#include "foundation/ActionEventDispatcher.h"
#include "pooling/PoolersManager.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {

constexpr int kWidth = 1080, kHeight = 1200;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kColumns = 3;
constexpr float kCellW = 1.75f, kCellH = 1.15f;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  Log::AddSink(LogLevel::Warning, [](LogLevel level, const std::string& line) {
    std::fprintf(stderr, "[%s] %s\n", std::string(LogLevelName(level)).c_str(), line.c_str());
  });
  Screen::SetSize(kWidth, kHeight);
  Application app;
  TweenService tweens(app);
  StateMachineService machines(app);
  Physics2D physics(app);
  SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  auto target = SdlRenderer::Offscreen(kWidth, kHeight, TextureStore::Main());
  if (!target) return 1;
  RenderService render(app, *target);

  // The board's ground, closer than in play.
  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetLocalPosition({0, -5.2f, -10});
  cameraObject->AddComponent<Camera>()->orthographicSize = 3.0f;
  Plumeward::BuildBattlefield();

  const int rows = Plumeward::UnitArt::kLevelCount / kColumns;
  for (int level = 0; level < Plumeward::UnitArt::kLevelCount + kColumns; ++level) {
    const int shown = level % Plumeward::UnitArt::kLevelCount;
    const int row = level / kColumns, column = level % kColumns;
    const Vec3 at{-2.1f + kCellW * static_cast<float>(column), -2.9f - kCellH * static_cast<float>(row), 0};
    SceneObject* unit = Prefab("Unit", Plumeward::UnitRecipe(shown, nullptr)).Instantiate(at);
    unit->transform().SetLocalScale({0.9f, 0.9f, 0.9f});
    auto* item = unit->GetComponent<Plumeward::NodeItem>();
    item->numberGUI->SetNumber(shown + 1);
    auto* gun = unit->GetComponentInChildren<Plumeward::GunController>();
    const Vec3 muzzle = gun->shootingPoints[0]->transform().position();
    if (row < rows) {
      for (float ahead : {0.25f, 0.6f})
        // Held still where they are drawn.
        Prefab("Bullet", Plumeward::BulletRecipe(shown))
            .Instantiate(muzzle + Vec3{ahead, 0, 0})
            ->GetComponent<Plumeward::Projectile>()
            ->speed = 0;
    } else {
      unit->GetComponent<Animator>()->Play("Shoot");
      Prefab("Muzzle", Plumeward::BuildMuzzleEffect).Instantiate(muzzle)->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
      gun->GetComponent<Plumeward::GunVisual>()->Kickback();
    }
  }
  for (int frame = 0; frame < 3; ++frame) app.Tick(kFrame);
  return render.SaveScreenshot(*target, argv[1]) ? 0 : 1;
}
