#pragma once
// The real game in-process: the real catalogue and scenes, a store of its own,
// a scripted finger and back key through the real input and event system,
// stepped by hand. Scenes are reached the way the game reaches them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "data/GameCatalogue.h"
#include "data/assets/AssetFile.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "foundation/Helper.h"
#include "support/EngineFixture.h"

namespace Tavrin::Testing {

class RealGameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    catalogue = Plumeward::GameCatalogue::Load(Plumeward::AssetDataDirectory(), error);
    ASSERT_TRUE(catalogue) << error;
    Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    Start();
  }
  void TearDown() override {
    Stop();
    EngineTest::TearDown();
    Engine::PlayerPrefs::SetStore(nullptr);
    Plumeward::GameController::Reset();
    Engine::Screen::ClearSafeArea();
  }

  // A new run of the program on the same store: what was saved is all that is left.
  void RestartGame() {
    Stop();
    RestartApplication();
    Start();
  }

  // From the loading scene on, as the game starts.
  void LaunchGame(double seconds = 3) {
    app->scenes().LoadScene(Engine::EnumName(Plumeward::GameScene::Loading));
    StepSeconds(seconds);
  }
  // Straight to `scene` after the kept managers.
  void OpenScene(Plumeward::GameScene scene, double seconds = 0.1) {
    Plumeward::Helper::LoadScene(Engine::EnumName(Plumeward::GameScene::DataTransfer), false);
    Step(2);
    Plumeward::Helper::LoadScene(Engine::EnumName(scene), false);
    StepSeconds(seconds);
  }
  std::string ActiveScene() const { return app->scenes().GetActiveScene().name; }

  // A tap of the finger on the middle of `button`, then `seconds` of frames.
  void Tap(const Engine::Button& button, double seconds = 0.5) {
    const Engine::Rect r = button.GetComponent<Engine::RectTransform>()->screenRect();
    const Engine::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
    finger.PressAt(at).EndFrame().Release().EndFrame();
    StepSeconds(seconds);
  }
  // Taps the active button of that name; fails the test when there is none.
  void Tap(const std::string& name, double seconds = 0.5) {
    Engine::Button* button = FindActive<Engine::Button>(name);
    ASSERT_NE(button, nullptr) << "no active button " << name;
    Tap(*button, seconds);
  }
  void PressBack(double seconds = 0.5) {
    finger.PressBack().EndFrame();
    StepSeconds(seconds);
  }

  // The first active object of that name carrying a C, in creation order of the roots.
  template <class C>
  static C* FindActive(const std::string& name) {
    for (C* c : AllActive<C>())
      if (c->gameObject().name() == name) return c;
    return nullptr;
  }
  // Every C on an active object, in creation order of the roots.
  template <class C>
  static std::vector<C*> AllActive() {
    std::vector<C*> found;
    std::vector<Engine::SceneObject*> roots;
    Engine::World::Current().GetRoots(roots);
    for (Engine::SceneObject* root : roots)
      if (root->activeInHierarchy()) Collect(root->transform(), found);
    return found;
  }
  // Every C on an active object at or under `root`.
  template <class C>
  static std::vector<C*> AllActiveUnder(Engine::Transform& root) {
    std::vector<C*> found;
    Collect(root, found);
    return found;
  }

  std::unique_ptr<Plumeward::GameCatalogue> catalogue;
  Engine::ScriptedInputBackend finger;

 private:
  template <class C>
  static void Collect(Engine::Transform& t, std::vector<C*>& found) {
    if (!t.gameObject().activeInHierarchy()) return;
    if (C* c = t.gameObject().GetComponent<C>()) found.push_back(c);
    for (Engine::Transform* child : t.children()) Collect(*child, found);
  }
  void Start() {
    Plumeward::GameController::Reset();
    Plumeward::NameGameLayers();
    input = std::make_unique<Engine::InputService>(*app, finger);
    events = std::make_unique<Engine::EventSystem>(*app);
    Plumeward::RegisterGameScenes(app->scenes(), *catalogue);
  }
  void Stop() {
    events.reset();
    input.reset();
  }

  std::unique_ptr<Engine::InputService> input;
  std::unique_ptr<Engine::EventSystem> events;
};

}  // namespace Tavrin::Testing
