#pragma once
// The real gameplay scene for a bench program, brought up as the game does:
// the catalogue, a seeded random source, an in-memory store, the services a
// level needs, then the data scene and the gameplay scene.
#include <cstdio>
#include <memory>
#include <string>

#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "data/GameCatalogue.h"
#include "data/assets/AssetFile.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/fsm/StateMachineService.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiPainter.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "foundation/Helper.h"
#include "pooling/PoolersManager.h"

namespace Tavrin::Bench {

// Null, with the reason printed after `program`, when the data does not load.
// Seeds the random source and gives the game an in-memory store.
inline std::unique_ptr<Plumeward::GameCatalogue> LoadBenchCatalogue(const char* program) {
  std::string error;
  auto catalogue = Plumeward::GameCatalogue::Load(Plumeward::AssetDataDirectory(), error);
  if (!catalogue) {
    std::fprintf(stderr, "%s: %s\n", program, error.c_str());
    return nullptr;
  }
  Engine::Random::InitState(7);
  Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
  return catalogue;
}

// What the headless game runs beside the scenes: drawing (the camera's
// sprites and the HUD's canvases) into a renderer that shows nothing, the
// pointer and the UI's event system, and sound into a muted backend.
struct HeadlessServices {
  explicit HeadlessServices(Engine::Application& app)
      : render(app, renderer), input(app, pointer), events(app), ui(render, Engine::TextureStore::Main()),
        audio(app, muted) {}

  Engine::NullRenderer renderer{540, 960};  // the game's window
  Engine::RenderService render;
  Engine::ScriptedInputBackend pointer;
  Engine::InputService input;
  Engine::EventSystem events;  // after the input service: it reads the frame's pointer
  Engine::UiPainter ui;
  Engine::NullAudioBackend muted{Engine::NullAudioBackend::History::Dropped};
  Engine::AudioService audio;
};

// `catalogue` must outlive it.
struct GameplayBench {
  static constexpr float kFrame = 1.0f / 60.0f;

  Engine::Application app;
  Engine::TweenService tweens{app};
  Engine::StateMachineService machines{app};
  Engine::Physics2D physics{app};

  // Loads the scenes; the game controller, or null (said after `program`) when
  // the scene or its pools did not come up.
  Plumeward::GameController* Start(Plumeward::GameCatalogue& catalogue, const char* program) {
    using namespace Plumeward;
    NameGameLayers();
    RegisterGameScenes(app.scenes(), catalogue);
    Helper::LoadScene(Engine::EnumName(GameScene::DataTransfer), false);
    for (int i = 0; i < 2; ++i) app.Tick(kFrame);
    Helper::LoadScene(Engine::EnumName(GameScene::Gameplay), false);
    for (int i = 0; i < 2; ++i) app.Tick(kFrame);
    GameController* game = GameController::Ins();
    if (!game || !Cistern::PoolersManager::Ins()) {
      std::fprintf(stderr, "%s: the gameplay scene did not come up\n", program);
      return nullptr;
    }
    return game;
  }
};

}  // namespace Tavrin::Bench
