// A picture of the five enemy kinds on the battlefield's lane: a walk step in
// the upper row, the attack's blow in the lower one, each under its health bar
// (full above, worn below, where a damage number rises): look at it before
// shipping art.
//
//   enemy_kinds_sample OUT.png
#include <cstdio>
#include <string>

#include "combat/enemies/FloatingDamage.h"
#include "combat/enemies/HealthBar.h"
#include "content/BattlefieldArt.h"
#include "content/EnemyArt.h"
#include "content/EnemyPrefabs.h"
#include "engine/render/SpriteRenderer.h"
#include "harness/SampleHarness.h"

using namespace Tavrin;
using namespace Tavrin::Engine;
using Plumeward::EnemyArt::EnemyLook;

namespace {

constexpr int kWidth = 1080, kHeight = 720;

}  // namespace

int main(int argc, char** argv) {
  if (!Samples::HasPicturePath(argc, argv)) return 2;
  Samples::LogWarningsToStderr();
  Samples::Stage stage(kWidth, kHeight, {.ui = false});
  if (!stage.ready()) return 1;

  // The lanes, closer than in play: 3.6 units above and below y = 3.
  Samples::SampleCamera({0, 3}, 3.6f);
  Plumeward::BuildBattlefield();

  const Prefab bar = Plumeward::HealthBarPrefab(), number = Plumeward::DamageTextPrefab();
  const EnemyLook looks[] = {EnemyLook::Walker, EnemyLook::Runner, EnemyLook::Brute, EnemyLook::Bomber,
                             EnemyLook::Knight};
  for (int i = 0; i < 5; ++i) {
    const Plumeward::EnemyArt::EnemyFrames& frames = Plumeward::EnemyArt::FramesOf(looks[i]);
    const float x = -2.9f + 1.85f * static_cast<float>(i);
    for (int row = 0; row < 2; ++row) {
      const float feet = row == 0 ? 4.2f : 1.0f;
      const Vec3 at{x, feet - frames.bodyMin.y, 0};
      auto* body = SceneObject::Create("Enemy")->AddComponent<SpriteRenderer>();
      body->SetSprite(row == 0 ? frames.walk[0] : frames.attack[2]);
      body->SetSortingLayerName("Gameplay");
      body->transform().SetLocalPosition(at);
      const Vec3 over{x, at.y + frames.bodyMax.y + 0.12f, 0};
      bar.Instantiate(over)->GetComponent<Plumeward::HealthBar>()->UpdateValue(row == 0 ? 1 : 0.3f + 0.12f * i);
      if (row == 1)
        number.Instantiate(over + Vec3{0.2f, 0.3f, 0})
            ->GetComponent<Plumeward::FloatingDamage>()
            ->UpdateDamageTxt(12.3f * static_cast<float>(i + 1));
    }
  }
  stage.Frames(8);
  return stage.Save(argv[1]) ? 0 : 1;
}
