// A picture of the three drops on the battlefield, a coin, a chest and a skill
// orb, each at three moments of its pick-up (left to right: fading, rising,
// just taken), beside an enemy for scale.
//
//   drops_sample OUT.png
#include <cstdio>
#include <string>

#include "content/BattlefieldArt.h"
#include "content/DropPrefabs.h"
#include "content/EnemyArt.h"
#include "engine/core/Application.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/TweenService.h"
#include "progression/BundleRewardSO.h"
#include "progression/CollectableTableSO.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {

constexpr int kWidth = 1080, kHeight = 720;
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
  Screen::SetSize(kWidth, kHeight);
  Application app;
  TweenService tweens(app);
  auto target = SdlRenderer::Offscreen(kWidth, kHeight, TextureStore::Main());
  if (!target) return 1;
  RenderService render(app, *target);

  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetLocalPosition({0, 3, -10});
  cameraObject->AddComponent<Camera>()->orthographicSize = 3.6f;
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
    app.Tick(kFrame);
  }
  return render.SaveScreenshot(*target, argv[1]) ? 0 : 1;
}
