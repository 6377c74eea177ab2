#pragma once
// What every sample program shares: its command line (the picture's path
// first), warnings on stderr, the game's own data, and an offscreen stage: the
// application with the services the sample asks for, drawn into a picture of
// the stage's size and stepped at 60 frames a second.
#include <memory>
#include <string>
#include <string_view>

#include "ads/AdsController.h"
#include "engine/core/Application.h"
#include "engine/fsm/StateMachineService.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/UiPainter.h"

namespace Tavrin::Engine {
class Camera;
}

namespace Tavrin::Plumeward {
class GameCatalogue;
}

namespace Tavrin::Samples {

inline constexpr float kFrame = 1.0f / 60.0f;

// Whether argv[1], the picture's path, is there; without it prints
// "usage: PROGRAM OUT.png<more>" and the sample exits with 2.
bool HasPicturePath(int argc, char** argv, std::string_view more = {});
void LogWarningsToStderr();
// The game's own data, or null with the error printed.
std::unique_ptr<Plumeward::GameCatalogue> LoadCatalogue();
// `path` with `suffix` put before its extension ("out.png", "-x" -> "out-x.png").
std::string WithSuffix(const std::string& path, std::string_view suffix);

// A camera tagged MainCamera at (at.x, at.y, -10), showing halfHeight world
// units above and below its centre.
Engine::Camera* SampleCamera(Engine::Vec2 at, float halfHeight);

// A network with a rewarded video ready while `ready` holds.
class ReadyAds : public AdsController {
 public:
  bool ready = true;
  bool IsRewardedVideoAvaiable() const override { return ready; }
};

struct StageServices {
  bool tweens = true;
  bool stateMachines = false;
  bool physics = false;
  bool ui = true;  // the UI painter: canvases are drawn
};

class Stage {
 public:
  // The screen takes the stage's size before anything is made, so everything sees it.
  Stage(int width, int height, StageServices services = {});
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // False when no offscreen picture could be made: the sample exits with 1.
  bool ready() const { return m_render != nullptr; }
  Engine::Application& app() { return m_app; }
  void Frames(int count);
  void Seconds(double seconds);  // rounded to whole frames
  bool Save(const std::string& path);

 private:
  struct SizedScreen {
    SizedScreen(int width, int height);
  };

  SizedScreen m_screen;
  Engine::Application m_app;
  std::unique_ptr<Engine::TweenService> m_tweens;
  std::unique_ptr<Engine::StateMachineService> m_machines;
  std::unique_ptr<Engine::Physics2D> m_physics;
  std::unique_ptr<Engine::SdlRenderer> m_target;
  std::unique_ptr<Engine::RenderService> m_render;
  std::unique_ptr<Engine::UiPainter> m_ui;
};

}  // namespace Tavrin::Samples
