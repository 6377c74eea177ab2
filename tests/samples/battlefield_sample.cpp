// A picture of the battlefield backdrop with every combat effect frozen part
// of the way through its play, side by side, a few enemies standing by for
// scale: look at it before shipping art.
//
//   battlefield_sample OUT.png [SHARE]
//
// SHARE (default 0.4) is how far into its play each effect is shown.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "combat/effects/EffectPlayback.h"
#include "content/BattlefieldArt.h"
#include "content/EnemyArt.h"
#include "content/EffectPrefabs.h"
#include "engine/core/Application.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;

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
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png [SHARE]\n", argv[0]);
    return 2;
  }
  const float share = argc > 2 ? std::clamp(static_cast<float>(std::atof(argv[2])), 0.0f, 0.99f) : 0.4f;
  Log::AddSink(LogLevel::Warning, [](LogLevel level, const std::string& line) {
    std::fprintf(stderr, "[%s] %s\n", std::string(LogLevelName(level)).c_str(), line.c_str());
  });
  Screen::SetSize(kWidth, kHeight);
  Application app;
  auto target = SdlRenderer::Offscreen(kWidth, kHeight, TextureStore::Main());
  if (!target) return 1;
  RenderService render(app, *target);
  Physics2D physics(app);  // a missile's blast looks for enemies to hurt

  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>()->orthographicSize = 9.6f;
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
    const int frames = static_cast<int>(effect->GetComponent<Plumeward::EffectPlayback>()->duration() * share / kFrame);
    effects.push_back({effect, -frames});
    lastFrame = std::max(lastFrame, frames);
  }
  for (int frame = 0; frame <= lastFrame; ++frame) {
    for (const Started& s : effects)
      if (s.startFrame + lastFrame == frame && s.effect) s.effect->SetActive(true);
    if (frame < lastFrame) app.Tick(kFrame);
  }
  return render.SaveScreenshot(*target, argv[1]) ? 0 : 1;
}
