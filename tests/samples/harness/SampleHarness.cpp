/*
 * Runs the application offscreen for the sample programs and saves what it drew as a picture. A
 * sample checks its arguments, loads the catalogue if it needs one, then builds a Stage, which
 * owns the application and the services asked for. Frames and Seconds step that application, and
 * Save writes the picture. A Stage without a render target still constructs, so ready() has to be
 * tested first.
 */
#include "harness/SampleHarness.h"

#include <cstdio>

#include "data/GameCatalogue.h"
#include "data/assets/AssetFile.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureStore.h"

namespace Tavrin::Samples {

using namespace Engine;

bool HasPicturePath(int argc, char** argv, std::string_view more) {
  if (argc >= 2) return true;
  // A string_view need not end in a null character, so its length is passed as the precision.
  std::fprintf(stderr, "usage: %s OUT.png%.*s\n", argc > 0 ? argv[0] : "sample", static_cast<int>(more.size()),
               more.data());
  return false;
}

void LogWarningsToStderr() {
  Log::AddSink(LogLevel::Warning, [](LogLevel level, const std::string& line) {
    std::fprintf(stderr, "[%s] %s\n", std::string(LogLevelName(level)).c_str(), line.c_str());
  });
}

std::unique_ptr<Plumeward::GameCatalogue> LoadCatalogue() {
  std::string error;
  std::unique_ptr<Plumeward::GameCatalogue> catalogue =
      Plumeward::GameCatalogue::Load(Plumeward::AssetDataDirectory(), error);
  if (!catalogue) std::fprintf(stderr, "%s\n", error.c_str());
  return catalogue;
}

std::string WithSuffix(const std::string& path, std::string_view suffix) {
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos) return path + std::string(suffix);
  return path.substr(0, dot) + std::string(suffix) + path.substr(dot);
}

Camera* SampleCamera(Vec2 at, float halfHeight) {
  SceneObject* o = SceneObject::Create("Main Camera");
  o->SetTag("MainCamera");
  o->transform().SetLocalPosition({at.x, at.y, -10});
  Camera* camera = o->AddComponent<Camera>();
  camera->orthographicSize = halfHeight;
  return camera;
}

// The constructor is all this type is for: m_screen is declared ahead of m_app, so the size is set
// before the application exists.
Stage::SizedScreen::SizedScreen(int width, int height) { Screen::SetSize(width, height); }

Stage::Stage(int width, int height, StageServices services) : m_screen(width, height) {
  if (services.tweens) m_tweens = std::make_unique<TweenService>(m_app);
  if (services.stateMachines) m_machines = std::make_unique<StateMachineService>(m_app);
  if (services.physics) m_physics = std::make_unique<Physics2D>(m_app);
  m_target = SdlRenderer::Offscreen(width, height, TextureStore::Main());
  // m_render stays null here, which is what ready() and Save() test.
  if (!m_target) return;
  m_render = std::make_unique<RenderService>(m_app, *m_target);
  if (services.ui) m_ui = std::make_unique<UiPainter>(*m_render, TextureStore::Main());
}

void Stage::Frames(int count) {
  for (int i = 0; i < count; ++i) m_app.Tick(kFrame);
}

// Adding 0.5 makes the cast round: 0.1 s over the float kFrame comes to just under 6, which
// truncation alone would turn into 5.
void Stage::Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

bool Stage::Save(const std::string& path) { return m_render && m_render->SaveScreenshot(*m_target, path); }

}  // namespace Tavrin::Samples
