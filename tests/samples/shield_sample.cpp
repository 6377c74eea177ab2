// A picture of the shield on the battlefield with its two HUD buttons, worn
// down to LEFT of its durability (default 0.45) as a blow lands, with its four
// looks from whole to crumbling beside it: look at it before shipping art.
//
//   shield_sample OUT.png [LEFT]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "combat/shield/RepairShieldButton.h"
#include "combat/shield/Shield.h"
#include "combat/shield/UpgradeShieldButton.h"
#include "content/BattlefieldArt.h"
#include "content/ShieldArt.h"
#include "content/ShieldHitEffect.h"
#include "content/ShieldHud.h"
#include "content/ShieldPrefab.h"
#include "data/stats/ShieldStatSO.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "flow/GameController.h"
#include "foundation/ActionEventDispatcher.h"
#include "harness/SampleHarness.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;

// The shield of assets/data/shield.json at level 0, its upgrade dear enough
// to show the short price form.
Plumeward::ShieldStatSO SampleStat() {
  Plumeward::ShieldStatSO stat;
  stat.id = "shield";
  stat.durability = 600;
  stat.maxLevel = 20;
  stat.repairPrice = 60;
  stat.repairPriceUp = 30;
  stat.upgradePrice = 12345;
  stat.durabilityUp = 120;
  return stat;
}

}  // namespace

int main(int argc, char** argv) {
  if (!Samples::HasPicturePath(argc, argv, " [LEFT]")) return 2;
  const float left = argc > 2 ? std::clamp(static_cast<float>(std::atof(argv[2])), 0.01f, 1.0f) : 0.45f;
  Samples::LogWarningsToStderr();
  Samples::Stage stage(kWidth, kHeight, {.physics = true});
  if (!stage.ready()) return 1;

  SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  Samples::SampleCamera({0, 0}, 9.6f);
  Plumeward::BuildBattlefield();

  Plumeward::ShieldStatSO stat = SampleStat();
  Plumeward::RegisterShieldPrefabs(stat);
  Plumeward::Shield* shield = Plumeward::BuildShield();
  if (!shield) return 1;
  shield->Init();
  Plumeward::BuildBattleWall();
  for (int stage = 0; stage < Plumeward::ShieldArt::kWearStageCount; ++stage) {
    SceneObject* look = SceneObject::Create("Wear " + std::to_string(stage));
    look->transform().SetLocalPosition({-1.2f + 1.5f * static_cast<float>(stage), 3.0f, 0});
    auto* renderer = look->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Plumeward::ShieldArt::WallStages()[static_cast<size_t>(stage)]);
    renderer->SetSortingLayerName("Gameplay");
  }
  Plumeward::ShieldButtons buttons = Plumeward::BuildShieldButtons(Canvas::Create("HUD", 10)->transform());
  buttons.repair->SetShield(shield);
  buttons.upgrade->SetShield(shield);

  Plumeward::GameController::ChangeState(Plumeward::GameState::Playing);
  stage.Frames(1);
  // The blow, played from a copy of the pooled effect as the pool manager would.
  shield->TakeDamage(stat.durability * (1 - left));
  SceneObject* blow =
      PrefabLibrary::Find(Plumeward::kShieldHitEffectPrefab)->Instantiate(shield->transform().position());
  stage.Frames(8);
  const bool saved = stage.Save(argv[1]);
  Destroy(blow);
  return saved ? 0 : 1;
}
