#pragma once
// A fresh application per test, with its tween, state-machine and physics services,
// stepped by hand at 1/60 s.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/fsm/StateMachineService.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenService.h"

namespace Tavrin::Testing {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    Engine::Random::InitState(1234);
    StartApplication();
  }
  void TearDown() override { StopApplication(); }

  // A new run of the program: everything in the old application is gone.
  void RestartApplication() {
    StopApplication();
    StartApplication();
  }

  void Step(int frames = 1, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) app->Tick(dt);
  }
  // Steps until `seconds` of real time have passed (rounded to whole frames).
  void StepSeconds(double seconds, float dt = kFrame) { Step(static_cast<int>(seconds / dt + 0.5), dt); }

  // Replace it only through RestartApplication: the services hold on to it.
  std::unique_ptr<Engine::Application> app;
  std::unique_ptr<Engine::TweenService> tweens;
  std::unique_ptr<Engine::StateMachineService> machines;
  std::unique_ptr<Engine::Physics2D> physics;

 private:
  // The services register with the application, so they go before it.
  void StartApplication() {
    app = std::make_unique<Engine::Application>();
    tweens = std::make_unique<Engine::TweenService>(*app);
    machines = std::make_unique<Engine::StateMachineService>(*app);
    physics = std::make_unique<Engine::Physics2D>(*app);
  }
  void StopApplication() {
    physics.reset();
    machines.reset();
    tweens.reset();
    app.reset();
  }
};

}  // namespace Tavrin::Testing
