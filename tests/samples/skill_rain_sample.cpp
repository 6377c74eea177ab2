// A picture of the collected skills in the real gameplay scene: a few enemies
// frozen on the lanes while a rain of fireballs falls from the top and homing
// missiles climb from behind the shield towards them, with the HUD's skill
// buttons counting down: look at it before shipping art.
//
//   skill_rain_sample OUT.png
#include <cstdio>
#include <memory>
#include <string>

#include "combat/enemies/Enemy.h"
#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "content/GameplayScene.h"
#include "data/GameCatalogue.h"
#include "data/assets/AssetFile.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/fsm/StateMachineService.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/UiPainter.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionIds.h"
#include "foundation/Helper.h"
#include "pooling/PoolersManager.h"
#include "progression/SkillCollectedManager.h"

using namespace Tavrin;
using namespace Tavrin::Engine;
using Tavrin::Plumeward::SkillCollectedType;

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kKinds[] = {"walker", "runner", "brute", "knight"};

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
  Random::InitState(11);
  PlayerPrefs::SetStore(std::make_unique<MemoryPreferenceStore>());
  Screen::SetSize(kWidth, kHeight);
  int result = 1;
  {
    Application app;
    TweenService tweens(app);
    StateMachineService machines(app);
    Physics2D physics(app);
    auto target = SdlRenderer::Offscreen(kWidth, kHeight, TextureStore::Main());
    if (!target) return 1;
    RenderService render(app, *target);
    UiPainter ui(render, TextureStore::Main());

    Plumeward::NameGameLayers();
    Plumeward::RegisterGameScenes(app.scenes(), *catalogue);
    Plumeward::Helper::LoadScene(EnumName(Plumeward::GameScene::DataTransfer), false);
    for (int i = 0; i < 2; ++i) app.Tick(kFrame);
    Plumeward::Helper::LoadScene(EnumName(Plumeward::GameScene::Gameplay), false);
    for (int i = 0; i < 2; ++i) app.Tick(kFrame);
    auto* game = Plumeward::GameController::Ins();
    auto* skills = Plumeward::SkillCollectedManager::Ins();
    auto* pools = Cistern::PoolersManager::Ins();
    if (!game || !skills || !pools) return 1;
    game->CancelInvoke();  // no wave: the enemies placed here only

    for (SkillCollectedType type : {SkillCollectedType::FreezeAllEnemy, SkillCollectedType::RainOfFireball,
                                    SkillCollectedType::RainOfMissile, SkillCollectedType::ReduceHaftMovement})
      skills->AddSkill(type, 2);
    if (auto* bus = ActionEventDispatcher::ActionEventDispatcher::Ins())
      bus->PostEvent(ActionEventDispatcher::GameplayAction::SKILL_COLLECTED_UPDATE);
    skills->GetSkillController(SkillCollectedType::FreezeAllEnemy)->Trigger();
    for (int i = 0; i < 9; ++i) {
      const Vec3 at{-1.2f + 1.5f * static_cast<float>(i % 5), Plumeward::GameplayLayout::kLaneY[i % 3], 0};
      if (SceneObject* o = pools->Spawn(Cistern::PoolerTarget::NONE, kKinds[i % 4], at))
        if (auto* enemy = o->GetComponent<Plumeward::Enemy>()) enemy->Init(false);
    }
    app.Tick(kFrame);
    skills->GetSkillController(SkillCollectedType::RainOfFireball)->Trigger();
    skills->GetSkillController(SkillCollectedType::RainOfMissile)->Trigger();
    for (int frame = 0; frame < 42; ++frame) app.Tick(kFrame);
    result = render.SaveScreenshot(*target, argv[1]) ? 0 : 1;
  }
  PlayerPrefs::SetStore(nullptr);
  return result;
}
