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
#include "engine/core/SceneObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionIds.h"
#include "foundation/Helper.h"
#include "harness/SampleHarness.h"
#include "pooling/PoolersManager.h"
#include "progression/SkillCollectedManager.h"

using namespace Tavrin;
using namespace Tavrin::Engine;
using Tavrin::Plumeward::SkillCollectedType;

namespace {

constexpr int kWidth = 540, kHeight = 960;
// Names asked of the pool below, taken in turn by i % 4: nine enemies come out as three walkers
// and two of each other kind.
constexpr const char* kKinds[] = {"walker", "runner", "brute", "knight"};

}  // namespace

int main(int argc, char** argv) {
  if (!Samples::HasPicturePath(argc, argv)) return 2;
  Samples::LogWarningsToStderr();
  const std::unique_ptr<Plumeward::GameCatalogue> catalogue = Samples::LoadCatalogue();
  if (!catalogue) return 1;
  // A fixed seed makes the random draws repeat from run to run, so two pictures can be compared.
  Random::InitState(11);
  // Put in before any scene loads, so what the scenes read and write as preferences stays in
  // memory for this run.
  PlayerPrefs::SetStore(std::make_unique<MemoryPreferenceStore>());
  // Failure until the picture is saved. The block below ends the stage's life before the
  // preference store is taken away after it.
  int result = 1;
  {
    Samples::Stage stage(kWidth, kHeight, {.stateMachines = true, .physics = true});
    if (!stage.ready()) return 1;

    Plumeward::NameGameLayers();
    Plumeward::RegisterGameScenes(stage.app().scenes(), *catalogue);
    // The scenes load one after the other with two frames each, and the managers are looked up
    // only once both have had theirs.
    Plumeward::Helper::LoadScene(EnumName(Plumeward::GameScene::DataTransfer), false);
    stage.Frames(2);
    Plumeward::Helper::LoadScene(EnumName(Plumeward::GameScene::Gameplay), false);
    stage.Frames(2);
    auto* game = Plumeward::GameController::Ins();
    auto* skills = Plumeward::SkillCollectedManager::Ins();
    auto* pools = Cistern::PoolersManager::Ins();
    if (!game || !skills || !pools) return 1;
    game->CancelInvoke();  // no wave: the enemies placed here only

    // Two charges of each of the four skills are added straight to the manager, so the event is
    // posted once afterwards for whoever shows the counts. The fourth skill is only stocked, never
    // triggered here.
    for (SkillCollectedType type : {SkillCollectedType::FreezeAllEnemy, SkillCollectedType::RainOfFireball,
                                    SkillCollectedType::RainOfMissile, SkillCollectedType::ReduceHaftMovement})
      skills->AddSkill(type, 2);
    if (auto* bus = ActionEventDispatcher::ActionEventDispatcher::Ins())
      bus->PostEvent(ActionEventDispatcher::GameplayAction::SKILL_COLLECTED_UPDATE);
    // Triggered before the loop places the enemies. The two rains wait until the enemies have had
    // a frame, so there is something on the lanes by then.
    skills->GetSkillController(SkillCollectedType::FreezeAllEnemy)->Trigger();
    for (int i = 0; i < 9; ++i) {
      // Five columns and three lanes share no factor, so nine enemies never land on the same spot.
      // For i = 7 the column is 2 and the lane 1, which gives x = -1.2 + 1.5 * 2 = 1.8.
      const Vec3 at{-1.2f + 1.5f * static_cast<float>(i % 5), Plumeward::GameplayLayout::kLaneY[i % 3], 0};
      if (SceneObject* o = pools->Spawn(Cistern::PoolerTarget::NONE, kKinds[i % 4], at))
        if (auto* enemy = o->GetComponent<Plumeward::Enemy>()) enemy->Init(false);
    }
    stage.Frames(1);
    skills->GetSkillController(SkillCollectedType::RainOfFireball)->Trigger();
    skills->GetSkillController(SkillCollectedType::RainOfMissile)->Trigger();
    // Long enough for both rains to be under way; another count catches them at another moment.
    stage.Frames(42);
    result = stage.Save(argv[1]) ? 0 : 1;
  }
  PlayerPrefs::SetStore(nullptr);
  return result;
}
