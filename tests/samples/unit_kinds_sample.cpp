// A picture of the units of the twelve gun levels on the board's ground, each
// with its level plate and, ahead of its muzzle, two of its bullets in flight:
// look at it before shipping art. The last row shows the first three again,
// shooting, with their muzzle flash.
//
//   unit_kinds_sample OUT.png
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
#include "engine/core/Prefab.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/ActionEventDispatcher.h"
#include "harness/SampleHarness.h"
#include "pooling/PoolersManager.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {

constexpr int kWidth = 1080, kHeight = 1200;
constexpr int kColumns = 3;
constexpr float kCellW = 1.75f, kCellH = 1.15f;

}  // namespace

int main(int argc, char** argv) {
  if (!Samples::HasPicturePath(argc, argv)) return 2;
  Samples::LogWarningsToStderr();
  Samples::Stage stage(kWidth, kHeight, {.stateMachines = true, .physics = true, .ui = false});
  if (!stage.ready()) return 1;
  SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();

  // The board's ground, closer than in play.
  Samples::SampleCamera({0, -5.2f}, 3.0f);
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
  stage.Frames(3);
  return stage.Save(argv[1]) ? 0 : 1;
}
