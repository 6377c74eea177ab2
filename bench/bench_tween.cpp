// Tweens updated per frame, with every heap allocation made while the frames
// run counted (global operator new is replaced in this program). The pool's
// promise: zero allocations per frame once warmed up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"

namespace {
std::atomic<long long> g_allocations{0};

void* CountedAlloc(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Tavrin::Engine;

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;

struct Scene {
  Application app;
  TweenService tweens{app};
  std::vector<SceneObject*> objects;

  Scene() {
    objects.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) objects.push_back(SceneObject::Create("tweened"));
  }
  ~Scene() { Tweens::KillAll(); }

  void Run(benchmark::State& state) {
    for (int i = 0; i < kWarmUpFrames; ++i) app.Tick(kFrame);
    long long before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) app.Tick(kFrame);
    long long made = g_allocations.load(std::memory_order_relaxed) - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    state.counters["tweens"] = kTweens;
    state.SetItemsProcessed(state.iterations() * kTweens);
  }
};

float DurationOf(int i) { return 0.5f + 0.01f * static_cast<float>(i % 50); }

// Long-running tweens, each looping forever.
void BM_RunningTweens(benchmark::State& state) {
  Scene scene;
  for (int i = 0; i < kTweens; ++i)
    Tweens::MoveLocal(scene.objects[i]->transform(), {1, 2, 0}, DurationOf(i)).SetLoops(-1, LoopType::Yoyo);
  scene.Run(state);
}
BENCHMARK(BM_RunningTweens);

// Short tweens that each start the next when they complete: slots are returned
// to the pool and taken again every frame.
struct Pulse {
  Transform* transform;
  float duration;
  bool up = true;
  void Go() {
    up = !up;
    Tweens::Scale(*transform, up ? 1.5f : 1.0f, duration).OnComplete([this] { Go(); });
  }
};

void BM_TweenChurn(benchmark::State& state) {
  Scene scene;
  std::vector<Pulse> pulses;
  pulses.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) pulses.push_back({&scene.objects[i]->transform(), DurationOf(i) / 5});
  for (Pulse& p : pulses) p.Go();
  scene.Run(state);
}
BENCHMARK(BM_TweenChurn);

// The same count of tweens inside looping sequences of four, with callbacks.
void BM_SequencedTweens(benchmark::State& state) {
  Scene scene;
  long long passes = 0;
  for (int i = 0; i < kTweens; i += 4) {
    Transform& t = scene.objects[i]->transform();
    float d = DurationOf(i);
    Tweens::NewSequence()
        .Append(Tweens::MoveLocalY(t, 1, d))
        .Join(Tweens::Scale(t, 1.2f, d / 2))
        .AppendCallback([&passes] { ++passes; })
        .Append(Tweens::MoveLocalY(t, 0, d))
        .Append(Tweens::LocalRotate(scene.objects[i + 1]->transform(), {0, 0, 90}, d))
        .SetLoops(-1);
  }
  scene.Run(state);
  benchmark::DoNotOptimize(passes);
}
BENCHMARK(BM_SequencedTweens);

}  // namespace

BENCHMARK_MAIN();
