/*
 * Checks the life of timed routines: coroutines that a component starts and that the app resumes
 * when their wait is over. Host supplies routines that append to its marks at each step, so the
 * number of marks tells how often a body has run. StartRoutine returns a handle that tests false
 * when the routine was refused or has been stopped. The last part checks at compile time which
 * parameter types a routine may take.
 */
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "support/EngineFixture.h"

namespace Tavrin::Engine {
namespace {

using Testing::EngineTest;

struct Host : Component {
  std::vector<double> marks;  // game time at each step of a routine

  Routine Ticks(int n, float every) {
    for (int i = 0; i < n; ++i) {
      marks.push_back(Time::time());
      co_await WaitSeconds{every};
    }
    // Game time is not negative, so -1 cannot be confused with a time mark.
    marks.push_back(-1);  // finished
  }
  Routine RealTicks(int n, float every) {
    for (int i = 0; i < n; ++i) {
      marks.push_back(Time::unscaledTime());
      co_await WaitRealSeconds{every};
    }
  }
  Routine Frames() {
    // Has no end of its own; it runs until it is stopped or its owner goes.
    for (;;) {
      marks.push_back(static_cast<double>(Time::frameCount()));
      co_await NextFrame{};
    }
  }
};

class RoutineTest : public EngineTest {
 protected:
  Host* host = nullptr;
  void SetUp() override {
    // Each test gets a fresh host with empty marks, made once the base fixture is ready.
    EngineTest::SetUp();
    host = SceneObject::Create("host")->AddComponent<Host>();
  }
};

TEST_F(RoutineTest, BodyRunsAtOnceUpToFirstWaitThenResumesWhenDue) {
  RoutineHandle h = host->StartRoutine(host->Ticks(2, 1.0f));
  // The first mark is there before any frame has been stepped.
  ASSERT_EQ(host->marks.size(), 1u);
  EXPECT_TRUE(app->routines().IsRunning(h));
  StepSeconds(0.99);
  EXPECT_EQ(host->marks.size(), 1u);
  Step();
  EXPECT_EQ(host->marks.size(), 2u);
  StepSeconds(1);
  EXPECT_EQ(host->marks.back(), -1);
  EXPECT_FALSE(app->routines().IsRunning(h));
  EXPECT_EQ(app->routines().RunningCount(), 0u);
}

// Both routines write to the same marks, so the counts are sums: 1 game mark plus 3 real ones make
// 4. Once time runs again, the game wait of 0.5 ends within 0.51 seconds and adds the fifth; the
// real routine has no marks left to add.
TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZeroRealTimeWaitsDoNot) {
  host->StartRoutine(host->Ticks(3, 0.5f));
  host->StartRoutine(host->RealTicks(3, 0.5f));
  Time::SetTimeScale(0);
  StepSeconds(1.1);
  // Game routine: only its first mark. Real routine: marks at 0, 0.5, 1.0.
  EXPECT_EQ(host->marks.size(), 4u);
  Time::SetTimeScale(1);
  StepSeconds(0.51);
  EXPECT_EQ(host->marks.size(), 5u);
}

TEST_F(RoutineTest, StoppedOneByOneAllAtOnceAndByDeactivation) {
  RoutineHandle a = host->StartRoutine(host->Frames());
  host->StartRoutine(host->Frames());
  Step();
  // Two routines, each with one mark at the start and one from the step.
  EXPECT_EQ(host->marks.size(), 4u);
  host->StopRoutine(a);
  // Stopping also clears the caller's handle.
  EXPECT_FALSE(a);
  Step();
  EXPECT_EQ(host->marks.size(), 5u);
  host->StopAllRoutines();
  Step();
  EXPECT_EQ(host->marks.size(), 5u);

  host->StartRoutine(host->Frames());
  host->gameObject().SetActive(false);
  host->gameObject().SetActive(true);
  Step(3);
  // The new routine's first mark is the sixth. Three steps after reactivation add nothing, so a
  // component has to start its routines again.
  EXPECT_EQ(host->marks.size(), 6u) << "deactivation ended the routine for good";
  host->gameObject().SetActive(false);
  LogCapture log(LogLevel::Warning);
  EXPECT_FALSE(host->StartRoutine(host->Frames())) << "an inactive object runs no routines";
  EXPECT_TRUE(log.Contains("Timed routine not started: 'host' is inactive"));
}

TEST_F(RoutineTest, DestroyedOwnerEndsItsRoutines) {
  host->StartRoutine(host->Frames());
  Destroy(&host->gameObject());
  Step(2);
  EXPECT_EQ(app->routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutineMayStopItselfAndStartOthers) {
  struct SelfStopper : Component {
    // Filled in only when StartRoutine returns, by which time the body has run to its first wait.
    // The body may therefore use it only after that wait.
    RoutineHandle self;
    int steps = 0;
    Routine Body() {
      ++steps;
      co_await NextFrame{};
      ++steps;
      // The call comes from inside the running body; the body is not resumed after the wait that
      // follows.
      StopRoutine(self);
      co_await NextFrame{};
      ++steps;  // never reached
    }
  };
  auto* s = SceneObject::Create("s")->AddComponent<SelfStopper>();
  s->self = s->StartRoutine(s->Body());
  Step(3);
  EXPECT_EQ(s->steps, 2);
  EXPECT_EQ(app->routines().RunningCount(), 0u);
}

// Calling Frames only creates the coroutine; its body waits for StartRoutine, so a refusal leaves
// no marks. Running it here would tie it to the host's life while its body uses the other
// component.
TEST_F(RoutineTest, AMemberRoutineStartedOnAnotherComponentIsRefused) {
  auto* other = SceneObject::Create("other")->AddComponent<Host>();
  LogCapture log(LogLevel::Error);
  EXPECT_FALSE(host->StartRoutine(other->Frames()));
  EXPECT_TRUE(other->marks.empty()) << "the body never ran";
  EXPECT_TRUE(log.Contains("Timed routine not started: it belongs to 'other' but was started on 'host'"));
  EXPECT_EQ(app->routines().RunningCount(), 0u);
}

// --- what a routine may take (its frame outlives the call that made it) ---

struct Other : Component {};
// Has a capture so that its closure type stands for a lambda with state of its own.
auto g_capturing = [n = 1] { return n; };
using Closure = decltype(g_capturing);

// The coroutine's parameter types as the compiler lists them: the object of a
// member function (or a lambda's closure) first.
static_assert(RoutineParameters<Host&>);
// Values, Ref handles and function objects are kept in the coroutine's frame. A plain function
// pointer is accepted too, since functions do not go away.
static_assert(RoutineParameters<const Host&, int, std::string, Ref<Other>, std::function<void()>, void (*)()>);
static_assert(RoutineParameters<float, bool>);
static_assert(RoutineParameters<Host&, float>, "a free routine whose first parameter is its host");
static_assert(!RoutineParameters<const Closure&>, "a lambda's captures live in the closure");
// The frame would keep only the reference, and a temporary string passed in is gone after the call
// while the routine is still waiting.
static_assert(!RoutineParameters<Host&, const std::string&>);
static_assert(!RoutineParameters<Host&, Other&>);
static_assert(!RoutineParameters<Host&, std::string&&>);
static_assert(!RoutineParameters<Host&, Transform*>);
// A view or span is passed by value but still points at characters or elements owned elsewhere.
static_assert(!RoutineParameters<Host&, std::string_view>);
static_assert(!RoutineParameters<Host&, std::span<int>>);
static_assert(!RoutineParameters<Transform&>, "only a component can host a routine");
static_assert(!RoutineParameters<float, Host&>, "the host comes first");

// The same rule where it counts: real coroutines compiled alone (CMakeLists.txt).
// 0: refused by the routine rule, 1: compiled, 2: failed for another reason.
TEST(RoutineRuleProbeTest, OnlyTheSafeFormsCompile) {
  EXPECT_EQ(ROUTINE_PROBE_SAFE, 1);
  // Zero is demanded, not merely failure: a probe that broke for an unrelated reason would give 2
  // and fail the test.
  EXPECT_EQ(ROUTINE_PROBE_LAMBDA, 0);
  EXPECT_EQ(ROUTINE_PROBE_REFERENCE, 0);
  EXPECT_EQ(ROUTINE_PROBE_POINTER, 0);
  EXPECT_EQ(ROUTINE_PROBE_VIEW, 0);
}

}  // namespace
}  // namespace Tavrin::Engine
