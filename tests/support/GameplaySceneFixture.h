#pragma once
// The real scenes over the real catalogue, a first run on a store of its own,
// stepped frame by frame, with scripted input. Dialog templates the game does
// not register yet get a plain stand-in, so that a test can see which dialog
// type a screen opened.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/Actor.h"
#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "data/GameCatalogue.h"
#include "data/assets/AssetFile.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogDB.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/DialogTypesSO.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "foundation/Helper.h"
#include "support/EngineFixture.h"
#include "waves/Onrush_WaveController.h"

namespace Tavrin::Testing {

inline Engine::SceneObject* FindUnder(Engine::Transform& t, const std::string& name) {
  if (t.gameObject().name() == name) return &t.gameObject();
  for (Engine::Transform* child : t.children())
    if (Engine::SceneObject* found = FindUnder(*child, name)) return found;
  return nullptr;
}

// The first object of that name, active or not, in creation order of the roots.
inline Engine::SceneObject* Find(const std::string& name) {
  std::vector<Engine::SceneObject*> roots;
  Engine::World::Current().GetRoots(roots);
  for (Engine::SceneObject* root : roots)
    if (Engine::SceneObject* found = FindUnder(root->transform(), name)) return found;
  return nullptr;
}

class GameplaySceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    catalogue = Plumeward::GameCatalogue::Load(Plumeward::AssetDataDirectory(), error);
    ASSERT_TRUE(catalogue) << error;
    StartGame();
  }
  void TearDown() override {
    input.reset();
    EngineTest::TearDown();
    Engine::PlayerPrefs::SetStore(nullptr);
    Plumeward::GameController::Reset();
  }

  // A first run of the game up to its kept managers, on a store of its own.
  void StartGame() {
    Plumeward::GameController::Reset();
    Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    input = std::make_unique<Engine::InputService>(*app, script);
    Plumeward::NameGameLayers();
    Plumeward::RegisterGameScenes(app->scenes(), *catalogue);
    StandInForMissingDialogs();
    Plumeward::Helper::LoadScene(Engine::EnumName(Plumeward::GameScene::DataTransfer), false);
    Step(2);
  }
  void LoadGameplay() {
    Plumeward::Helper::LoadScene(Engine::EnumName(Plumeward::GameScene::Gameplay), false);
    Step(2);
    ASSERT_NE(Plumeward::GameController::Ins(), nullptr);
  }

  static std::string TextOf(const std::string& name) {
    Engine::SceneObject* o = Find(name);
    const Engine::Text* text = o ? o->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  static void Click(const std::string& name) {
    Engine::SceneObject* o = Find(name);
    ASSERT_NE(o, nullptr) << name;
    o->GetComponent<Engine::Button>()->onClick.Invoke();
  }
  void PressBack() {
    script.PressBack().EndFrame();
    Step();
  }
  static Panekit::DialogDB& Dialogs() { return *Panekit::DialogDB::Ins(); }
  // Every enemy out there dies of one big hit.
  static void KillEveryEnemy() {
    Onrush::Onrush_WaveController* wave = Plumeward::GameController::Ins()->CurWave();
    for (const auto& enemy : wave->enemyRemainings)
      if (Engine::SceneObject* o = enemy.Get(); o && o->activeInHierarchy())
        o->GetComponent<Plumeward::Actor>()->TakeDamage(1e9f);
  }
  // Kills until the level is over (won), at most 40 s of play.
  void WinTheLevel() {
    for (int i = 0; i < 60 * 40 && !Plumeward::GameController::IsPausing(); ++i) {
      KillEveryEnemy();
      Step();
    }
    ASSERT_TRUE(Plumeward::GameController::IsPausing());
  }

  std::unique_ptr<Plumeward::GameCatalogue> catalogue;
  Engine::ScriptedInputBackend script;
  std::unique_ptr<Engine::InputService> input;

 private:
  void StandInForMissingDialogs() {
    for (const std::string& name : catalogue->dialogs.dialogs)
      if (!name.empty() && !Panekit::DialogTemplates::Find(name))
        Panekit::DialogTemplates::Register(name, [](Engine::SceneObject& root) {
          root.AddComponent<Engine::RectTransform>();
          root.AddComponent<Panekit::Dialog>();
        });
  }
};

}  // namespace Tavrin::Testing
