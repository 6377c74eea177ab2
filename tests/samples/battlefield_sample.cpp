// A picture of the battlefield backdrop with every combat effect frozen part
// of the way through its play, side by side, a few enemies standing by for
// scale: look at it before shipping art.
//
//   battlefield_sample OUT.png [SHARE]
//
// SHARE (default 0.4) is how far into its play each effect is shown.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "combat/effects/EffectPlayback.h"
#include "content/BattlefieldArt.h"
#include "content/EffectPrefabs.h"
#include "content/EnemyArt.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "harness/SampleHarness.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;

using Plumeward::EnemyArt::EnemyLook;

struct Shown {
  std::string_view prefab;
  Vec3 at;
};

// Where each effect would play: the muzzle at a battle unit, a hit on a
// brute's front and a death on the lanes, the blow at the shield's face, a
// missile's blast on a knight, an enemy stepping out at the right edge.
constexpr Shown kShown[] = {
    {"MuzzleEffect", {-4.3f, 1.5f, 0}}, {"HitEffect", {0.55f, 4.5f, 0}},   {"ExplosionEffect", {-2.2f, 3.0f, 0}},
    {"AppearEffect", {4.4f, 1.6f, 0}},  {"DeathEffect", {2.6f, 3.4f, 0}}, {"MissileBlastEffect", {-0.6f, 2.0f, 0}},
};

struct Standing {
  EnemyLook look;
  Vec3 at;
};
constexpr Standing kStanding[] = {
    {EnemyLook::Brute, {1.0f, 4.5f, 0}}, {EnemyLook::Walker, {4.4f, 1.6f, 0}}, {EnemyLook::Knight, {-0.6f, 1.7f, 0}}};

}  // namespace

int main(int argc, char** argv) {
  if (!Samples::HasPicturePath(argc, argv, " [SHARE]")) return 2;
  const float share = argc > 2 ? std::clamp(static_cast<float>(std::atof(argv[2])), 0.0f, 0.99f) : 0.4f;
  Samples::LogWarningsToStderr();
  // Physics: a missile's blast looks for enemies to hurt.
  Samples::Stage stage(kWidth, kHeight, {.tweens = false, .physics = true, .ui = false});
  if (!stage.ready()) return 1;

  Samples::SampleCamera({0, 0}, 9.6f);
  Plumeward::BuildBattlefield();
  for (const Standing& enemy : kStanding) {
    auto* body = SceneObject::Create("Enemy")->AddComponent<SpriteRenderer>();
    body->SetSprite(Plumeward::EnemyArt::FramesOf(enemy.look).idle.front());
    body->SetSortingLayerName("Gameplay");
    body->transform().SetLocalPosition(enemy.at);
  }

  // Each effect starts late enough to be `share` of the way through when the
  // picture is taken.
  struct Started {
    Ref<SceneObject> effect;
    int startFrame;
  };
  std::vector<Started> effects;
  int lastFrame = 0;
  Plumeward::RegisterEffectPrefabs();
  for (const Shown& shown : kShown) {
    SceneObject* effect = PrefabLibrary::Find(shown.prefab)->Instantiate(shown.at);
    if (shown.prefab == "MuzzleEffect") effect->transform().SetLocalScale({0.4f, 0.4f, 0.4f});  // as a gun shows it
    effect->SetActive(false);
    const float seconds = effect->GetComponent<Plumeward::EffectPlayback>()->duration() * share;
    const int frames = static_cast<int>(seconds / Samples::kFrame);
    effects.push_back({effect, -frames});
    lastFrame = std::max(lastFrame, frames);
  }
  for (int frame = 0; frame <= lastFrame; ++frame) {
    for (const Started& s : effects)
      if (s.startFrame + lastFrame == frame && s.effect) s.effect->SetActive(true);
    if (frame < lastFrame) stage.Frames(1);
  }
  return stage.Save(argv[1]) ? 0 : 1;
}
