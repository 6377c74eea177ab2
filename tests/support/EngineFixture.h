#pragma once
// A fresh application per test, stepped by hand at 1/60 s.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/fsm/StateMachineService.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenService.h"

namespace Tavrin::Testing {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    Engine::Random::InitState(1234);
    app = std::make_unique<Engine::Application>();
    tweens = std::make_unique<Engine::TweenService>(*app);
    machines = std::make_unique<Engine::StateMachineService>(*app);
  }
  void TearDown() override {
    machines.reset();
    tweens.reset();
    app.reset();
  }

  void Step(int frames = 1, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) app->Tick(dt);
  }
  // Steps until `seconds` of real time have passed (rounded to whole frames).
  void StepSeconds(double seconds, float dt = kFrame) { Step(static_cast<int>(seconds / dt + 0.5), dt); }

  std::unique_ptr<Engine::Application> app;
  std::unique_ptr<Engine::TweenService> tweens;
  std::unique_ptr<Engine::StateMachineService> machines;
};

}  // namespace Tavrin::Testing
