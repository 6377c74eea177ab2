/*
 * Checks the order in which Application::Tick announces its stages and runs its callbacks. A
 * probe, a frame service and a component append to one log, so a single comparison shows both the
 * sequence and the stage each callback fell in. The fixture clears the log and registers the
 * service, while each test sets the probe itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace Tavrin::Engine {
namespace {

using Testing::EngineTest;

// Global because AddComponent creates the component without a reference to the test's data; SetUp
// empties it so that no test sees another's entries.
std::vector<std::string> g_log;

class StageLog : public FrameProbe {
 public:
  void Entered(FrameStage stage) override { g_log.push_back(EnumName(stage)); }
};

class HookLog : public FrameService {
 public:
  void OnInput() override { g_log.push_back("service input"); }
  void OnFixedStepLate() override { g_log.push_back("service fixed step"); }
  void OnPhysicsStep(float) override { g_log.push_back("service physics"); }
  void OnUpdateLate() override { g_log.push_back("service update"); }
  void OnTweens() override { g_log.push_back("service tweens"); }
  void OnRender() override { g_log.push_back("service render"); }
};

class CallbackLog : public Component {
 public:
  void Start() override { g_log.push_back("start"); }
  void FixedUpdate() override { g_log.push_back("fixed update"); }
  void Update() override { g_log.push_back("update"); }
  void LateUpdate() override { g_log.push_back("late update"); }
};

class FrameProbeTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base class goes first, because app is used right after it.
    EngineTest::SetUp();
    g_log.clear();
    app->AddService(hooks);
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the service is a fixture member, so it is taken out while app can
    // still be used.
    app->RemoveService(hooks);
    EngineTest::TearDown();
  }
  StageLog stages;
  HookLog hooks;
};

// A profiler charges each callback to the stage it is told of last: every
// callback has to fall inside its own stage.
TEST_F(FrameProbeTest, EachCallbackFallsInsideItsStage) {
  SceneObject::Create("o")->AddComponent<CallbackLog>();
  app->SetProbe(&stages);
  app->Tick(Time::kFixedDeltaTime);  // exactly one fixed step
  // FixedUpdate is announced twice: start runs under the first entry, and the stage is entered
  // again before the fixed update itself.
  EXPECT_EQ(g_log, (std::vector<std::string>{
                       "Input", "service input", "FixedUpdate", "start", "FixedUpdate", "fixed update",
                       "FixedStepServices", "service fixed step", "PhysicsStep", "service physics", "FixedRoutines",
                       "Update", "update", "UpdateServices", "service update", "Scheduled", "Tweens",
                       "service tweens", "LateUpdate", "late update", "Destroys", "Render", "service render", "Done"}));
}

TEST_F(FrameProbeTest, FixedStagesComeOncePerStepAndNoneWithoutOne) {
  app->SetProbe(&stages);
  app->Tick(2 * Time::kFixedDeltaTime);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "PhysicsStep"), 2);
  g_log.clear();
  // A tick of zero length runs no fixed step, yet the frame still goes through to Done.
  app->Tick(0);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "PhysicsStep"), 0);
  EXPECT_EQ(g_log.back(), "Done");
  g_log.clear();
  app->SetProbe(nullptr);
  app->Tick(Time::kFixedDeltaTime);
  // std::count matches whole strings, so "service input", which is still logged, does not count as
  // "Input".
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "Input"), 0) << "without a probe nobody is told";
}

}  // namespace
}  // namespace Tavrin::Engine
