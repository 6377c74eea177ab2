// A picture of the three drops on the battlefield, a coin, a chest and a skill
// orb, each at three moments of its pick-up (left to right: fading, rising,
// just taken), beside an enemy for scale.
//
//   drops_sample OUT.png
#include "content/BattlefieldArt.h"
#include "content/DropPrefabs.h"
#include "content/EnemyArt.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "harness/SampleHarness.h"
#include "progression/BundleRewardSO.h"
#include "progression/CollectableTableSO.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {

constexpr int kWidth = 1080, kHeight = 720;

}  // namespace

int main(int argc, char** argv) {
  if (!Samples::HasPicturePath(argc, argv)) return 2;
  Samples::LogWarningsToStderr();
  Samples::Stage stage(kWidth, kHeight, {.ui = false});
  if (!stage.ready()) return 1;

  Samples::SampleCamera({0, 3}, 3.6f);
  Plumeward::BuildBattlefield();

  const auto& walker = Plumeward::EnemyArt::FramesOf(Plumeward::EnemyArt::EnemyLook::Walker);
  auto* enemy = SceneObject::Create("Enemy")->AddComponent<SpriteRenderer>();
  enemy->SetSprite(walker.idle[0]);
  enemy->SetSortingLayerName("Gameplay");
  enemy->transform().SetLocalPosition({-4.3f, 2.2f - walker.bodyMin.y, 0});

  // The drops are shown without granting anything: no drop amounts.
  Plumeward::CollectableTableSO drops;
  Plumeward::BundleRewardSO bundle;
  Plumeward::RegisterDropPrefabs(drops, bundle);
  const char* prefabs[] = {"CoinDrop", "ChestDrop", "SkillDrop"};
  // Copies taken at staggered frames stand at their three moments at the end.
  constexpr int kMoments[] = {27, 15, 3};  // frames into the pick-up
  for (int frame = 0; frame <= kMoments[0]; ++frame) {
    for (int m = 0; m < 3; ++m)
      if (kMoments[0] - frame == kMoments[m])
        for (int kind = 0; kind < 3; ++kind)
          PrefabLibrary::Find(prefabs[kind])
              ->Instantiate(Vec3{-2.6f + 2.6f * static_cast<float>(kind) + 0.75f * static_cast<float>(m), 2.2f, 0});
    stage.Frames(1);
  }
  return stage.Save(argv[1]) ? 0 : 1;
}
