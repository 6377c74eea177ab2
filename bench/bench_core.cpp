// Engine-core benchmarks. What each one answers:
//   BM_BusPost                  what a bus post costs with 1 or 10 member-function handlers,
//                               with the log silent (info_sink:0) and with an info-level
//                               sink listening (info_sink:1), which pays for the post line;
//   BM_BusRegisterRemove        what registering and removing one handler costs
//                               (each builds a new handler list);
//   BM_RoutineOneFrame          what starting a routine that waits one frame and running it
//                               to completion costs, the frame included;
//   BM_FrameIdleScene           what one Tick(1/60) costs with 10,000 components whose
//                               callbacks do nothing;
//   BM_FramePooledScene         what one Tick(1/60) costs with `pooled` inactive copies of a
//                               component that updates, and as many active components that
//                               override no per-frame callback: nothing per copy;
//   BM_FrameRoutinesAndInvokes  what a frame costs with routines of every wait kind and
//                               repeating scheduled calls running;
//   BM_WaveTeardown             what ending a wave of 300 enemies costs (each with two
//                               routines, two scheduled calls, a state machine and two
//                               tweens), destroyed (pooled:0) or returned to their pool by
//                               deactivation (pooled:1), beside `bystanders` enemies that
//                               stay: the cost must not grow with the bystanders.
// allocs_per_op / allocs_per_frame count calls of the global operator new per iteration,
// after a warm-up; the budget for a steady frame is 0.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CountingAllocator.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/StateMachineService.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"
#include "flow/GameState.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Bench {
namespace {

using namespace Engine;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::EventHandler;
using ActionEventDispatcher::GameplayAction;

constexpr uint64_t kSeed = 1234;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;

std::unique_ptr<Application> NewApplication() {
  Random::InitState(kSeed);
  return std::make_unique<Application>();
}

void Step(Application& app, int frames) {
  for (int i = 0; i < frames; ++i) app.Tick(kFrame);
}

// Allocations made since construction, as a per-iteration counter.
class AllocationWindow {
 public:
  benchmark::Counter PerIteration() const {
    return benchmark::Counter(static_cast<double>(AllocationCount() - m_start),
                              benchmark::Counter::kAvgIterations);
  }

 private:
  uint64_t m_start = AllocationCount();
};

// --- action event bus ---

struct Listener : Component {
  int received = 0;
  void OnAction(const Payload& payload) { received += payload.AsInt(); }
};

void BM_BusPost(benchmark::State& state) {
  auto app = NewApplication();
  SceneObject::Create("bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  std::vector<Listener*> listeners;
  for (int64_t i = 0; i < state.range(0); ++i) {
    auto* l = SceneObject::Create("listener")->AddComponent<Listener>();
    ActionManagerExtension::RegisterActionEvent(l, GameplayAction::UPDATE_COIN, {l, &Listener::OnAction});
    listeners.push_back(l);
  }
  size_t loggedChars = 0;
  int sink = state.range(1) ? Log::AddSink(LogLevel::Info, [&](LogLevel, const std::string& line) {
    loggedChars += line.size();
  })
                            : 0;

  AllocationWindow allocs;
  for (auto _ : state) ActionManagerExtension::PostActionEvent(listeners[0], GameplayAction::UPDATE_COIN, 1);
  state.counters["allocs_per_op"] = allocs.PerIteration();

  if (sink) Log::RemoveSink(sink);
  if (listeners.back()->received != static_cast<int>(state.iterations()))
    state.SkipWithError("a handler missed posts");
  benchmark::DoNotOptimize(loggedChars);
}
BENCHMARK(BM_BusPost)->ArgNames({"handlers", "info_sink"})->Args({1, 0})->Args({10, 0})->Args({1, 1});

void BM_BusRegisterRemove(benchmark::State& state) {
  auto app = NewApplication();
  SceneObject::Create("bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  auto* l = SceneObject::Create("listener")->AddComponent<Listener>();
  const EventHandler handler{l, &Listener::OnAction};

  AllocationWindow allocs;
  for (auto _ : state) {
    ActionManagerExtension::RegisterActionEvent(l, GameplayAction::BUY_GUN, handler);
    ActionManagerExtension::RemoveActionEvent(l, GameplayAction::BUY_GUN, handler);
  }
  state.counters["allocs_per_op"] = allocs.PerIteration();
}
BENCHMARK(BM_BusRegisterRemove);

// --- timed routines ---

struct RoutineHost : Component {
  Routine OneFrame() { co_await NextFrame{}; }
};

void BM_RoutineOneFrame(benchmark::State& state) {
  auto app = NewApplication();
  auto* host = SceneObject::Create("host")->AddComponent<RoutineHost>();
  host->StartRoutine(host->OneFrame());  // warms the frame pool
  Step(*app, 1);

  AllocationWindow allocs;
  for (auto _ : state) {
    host->StartRoutine(host->OneFrame());
    app->Tick(kFrame);
  }
  state.counters["allocs_per_op"] = allocs.PerIteration();
  if (app->routines().RunningCount() != 0) state.SkipWithError("a routine did not finish in its frame");
}
BENCHMARK(BM_RoutineOneFrame);

// --- whole frames ---

struct Idle : Component {
  void FixedUpdate() override {}
  void Update() override {}
  void LateUpdate() override {}
};

void BM_FrameIdleScene(benchmark::State& state) {
  constexpr int kComponents = 10'000;
  auto app = NewApplication();
  for (int i = 0; i < kComponents; ++i) SceneObject::Create("idle")->AddComponent<Idle>();
  Step(*app, kWarmUpFrames);

  AllocationWindow allocs;
  for (auto _ : state) app->Tick(kFrame);
  state.counters["allocs_per_frame"] = allocs.PerIteration();
}
BENCHMARK(BM_FrameIdleScene);

struct Passive : Component {
  void Awake() override {}
};

void BM_FramePooledScene(benchmark::State& state) {
  auto app = NewApplication();
  SceneObject* pool = SceneObject::Create("pool");
  for (int64_t i = 0; i < state.range(0); ++i) {
    SceneObject::Create("copy", &pool->transform())->AddComponent<Idle>()->gameObject().SetActive(false);
    SceneObject::Create("passive")->AddComponent<Passive>();
  }
  Step(*app, kWarmUpFrames);

  AllocationWindow allocs;
  for (auto _ : state) app->Tick(kFrame);
  state.counters["allocs_per_frame"] = allocs.PerIteration();
}
BENCHMARK(BM_FramePooledScene)->ArgName("pooled")->Arg(512)->Arg(16384);

// One of each wait kind, and repeating calls with a short and a long method name
// (a long name does not fit a string's inline buffer).
struct Busy : Component {
  long long steps = 0;
  long long calls = 0;

  Routine EveryFrame() {
    for (;;) {
      ++steps;
      co_await NextFrame{};
    }
  }
  Routine EveryFixedStep() {
    for (;;) {
      ++steps;
      co_await WaitFixedStep{};
    }
  }
  Routine EveryTenthSecond() {
    for (;;) {
      ++steps;
      co_await WaitSeconds{0.1f};
    }
  }
  Routine EveryRealHalfSecond() {
    for (;;) {
      ++steps;
      co_await WaitRealSeconds{0.5f};
    }
  }
  bool ReceiveMessage(std::string_view method) override {
    if (method != "Pulse" && method != "RefreshQuestProgressLabels") return false;
    ++calls;
    return true;
  }
  void Start() override {
    StartRoutine(EveryFrame());
    StartRoutine(EveryFixedStep());
    StartRoutine(EveryTenthSecond());
    StartRoutine(EveryRealHalfSecond());
    InvokeRepeating("Pulse", 0, 0.05f);
    InvokeRepeating("RefreshQuestProgressLabels", 0.1f, 0.25f);
  }
};

void BM_FrameRoutinesAndInvokes(benchmark::State& state) {
  constexpr int kComponents = 100;
  auto app = NewApplication();
  std::vector<Busy*> busy;
  for (int i = 0; i < kComponents; ++i) busy.push_back(SceneObject::Create("busy")->AddComponent<Busy>());
  Step(*app, kWarmUpFrames);
  const long long stepsBefore = busy.back()->steps;
  const long long callsBefore = busy.back()->calls;

  AllocationWindow allocs;
  for (auto _ : state) app->Tick(kFrame);
  state.counters["allocs_per_frame"] = allocs.PerIteration();

  if (busy.back()->steps == stepsBefore || (state.iterations() > 3 && busy.back()->calls == callsBefore))
    state.SkipWithError("the routines or scheduled calls stopped running");
}
BENCHMARK(BM_FrameRoutinesAndInvokes);

// --- the end of a wave ---

struct WaveEnemy : Component {
  using State = Plumeward::GameState;
  StateMachine<State> machine{*this};
  long long steps = 0;

  Routine March() {
    for (;;) {
      ++steps;
      co_await WaitSeconds{0.25f};
    }
  }
  Routine Blink() {
    for (;;) {
      ++steps;
      co_await WaitRealSeconds{0.5f};
    }
  }
  bool ReceiveMessage(std::string_view method) override {
    if (method != "Attack" && method != "Taunt") return false;
    ++steps;
    return true;
  }
  void Awake() override { machine.Bind(State::Playing, *this, nullptr, &WaveEnemy::Walk, nullptr, nullptr); }
  void Walk() { ++steps; }
  // Taken from the pool (or made): everything starts afresh.
  void OnEnable() override {
    machine.ChangeState(State::Playing);
    StartRoutine(March());
    StartRoutine(Blink());
    InvokeRepeating("Attack", 1, 1);
    Invoke("Taunt", 5);
    Tweens::Scale(transform(), 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Tweens::MoveLocalY(transform(), 1, 2);
  }
  void OnDisable() override {
    machine.ChangeState(State::Starting);
    Tweens::Kill(&transform());
  }
};

void BM_WaveTeardown(benchmark::State& state) {
  constexpr int kWave = 300;
  const auto bystanders = static_cast<int>(state.range(0));
  const bool pooled = state.range(1) != 0;
  auto app = NewApplication();
  TweenService tweens(*app);
  StateMachineService machines(*app);
  for (int i = 0; i < bystanders; ++i) SceneObject::Create("bystander")->AddComponent<WaveEnemy>();
  std::vector<SceneObject*> wave;
  auto* pool = SceneObject::Create("pool");
  if (pooled)
    for (int i = 0; i < kWave; ++i) {
      wave.push_back(SceneObject::Create("enemy", &pool->transform()));
      wave.back()->AddComponent<WaveEnemy>();
    }
  Step(*app, kWarmUpFrames);

  for (auto _ : state) {
    state.PauseTiming();
    if (pooled) {
      for (SceneObject* o : wave) o->SetActive(true);
    } else {
      wave.clear();
      for (int i = 0; i < kWave; ++i) {
        wave.push_back(SceneObject::Create("enemy"));
        wave.back()->AddComponent<WaveEnemy>();
      }
    }
    Step(*app, 2);
    state.ResumeTiming();
    if (pooled) {
      for (SceneObject* o : wave) o->SetActive(false);
    } else {
      for (SceneObject* o : wave) Destroy(o);
      app->world().FlushDestroyed();
    }
  }
  state.counters["enemies"] = kWave;
  if (app->routines().RunningCount() != static_cast<size_t>(2 * bystanders))
    state.SkipWithError("the wave's routines outlived it, or the bystanders' ended");
  Tweens::KillAll();
}
BENCHMARK(BM_WaveTeardown)
    ->ArgNames({"bystanders", "pooled"})
    ->Args({0, 0})
    ->Args({3000, 0})
    ->Args({0, 1})
    ->Args({3000, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tavrin::Bench

BENCHMARK_MAIN();
