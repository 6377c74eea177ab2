#pragma once
// The real scenes over the real catalogue: a first run of the game up to its
// kept managers on a store of its own, then whichever scene a test loads,
// stepped frame by frame; objects found by name, buttons clicked by name.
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
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "foundation/Helper.h"
#include "support/EngineFixture.h"

namespace Tavrin::Testing {

class GameScenesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    catalogue = Plumeward::GameCatalogue::Load(Plumeward::AssetDataDirectory(), error);
    ASSERT_TRUE(catalogue) << error;
    Plumeward::GameController::Reset();
    Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    Plumeward::NameGameLayers();
    Plumeward::RegisterGameScenes(app->scenes(), *catalogue);
    Load(Plumeward::GameScene::DataTransfer);
  }
  void TearDown() override {
    events.reset();
    input.reset();
    EngineTest::TearDown();
    Engine::PlayerPrefs::SetStore(nullptr);
    Plumeward::GameController::Reset();
  }

  void Load(Plumeward::GameScene scene) {
    Plumeward::Helper::LoadScene(Engine::EnumName(scene), false);
    Step(2);
  }
  std::string ActiveScene() { return app->scenes().GetActiveScene().name; }

  static Engine::SceneObject* FindUnder(Engine::Transform& t, const std::string& name) {
    if (t.gameObject().name() == name) return &t.gameObject();
    for (Engine::Transform* child : t.children())
      if (Engine::SceneObject* found = FindUnder(*child, name)) return found;
    return nullptr;
  }
  // The first object of that name, active or not, in creation order of the roots.
  static Engine::SceneObject* Find(const std::string& name) {
    std::vector<Engine::SceneObject*> roots;
    Engine::World::Current().GetRoots(roots);
    for (Engine::SceneObject* root : roots)
      if (Engine::SceneObject* found = FindUnder(root->transform(), name)) return found;
    return nullptr;
  }
  static std::string TextOf(const std::string& name) {
    Engine::SceneObject* o = Find(name);
    const Engine::Text* text = o ? o->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  static void Click(Engine::SceneObject* o) {
    ASSERT_NE(o, nullptr);
    Engine::Button* button = o->GetComponent<Engine::Button>();
    ASSERT_NE(button, nullptr) << o->name();
    button->onClick.Invoke();
  }
  static void Click(const std::string& name) { Click(Find(name)); }
  // A finger's tap on the middle of the object's rect, through the pointer
  // routing: what lies on top there gets it.
  void Tap(Engine::SceneObject* o) {
    ASSERT_NE(o, nullptr);
    const auto* rect = o->GetComponent<Engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << o->name();
    const Engine::Rect r = rect->screenRect();
    StartInput();
    finger.PressAt({r.x + r.width / 2, r.y + r.height / 2}).EndFrame().Release().EndFrame();
    Step(2);
  }
  void Tap(const std::string& name) { Tap(Find(name)); }
  // The back key, pressed for one frame.
  void PressBack() {
    StartInput();
    finger.PressBack().EndFrame();
    Step();
  }
  // The finger and the pointer routing, from the first gesture on.
  void StartInput() {
    if (input) return;
    input = std::make_unique<Engine::InputService>(*app, finger);
    events = std::make_unique<Engine::EventSystem>(*app);
  }

  std::unique_ptr<Plumeward::GameCatalogue> catalogue;
  Engine::ScriptedInputBackend finger;
  std::unique_ptr<Engine::InputService> input;
  std::unique_ptr<Engine::EventSystem> events;
};

}  // namespace Tavrin::Testing
