// The combat effects playing from pooled copies, a steady stream of them, with
// every heap allocation counted (global operator new is replaced in this
// program). The promise: once the copies exist, a play allocates nothing.
// Then the cost of one blast's damage pass over a crowd.
// First, the start-up cost of drawing the effects' and the backdrop's art.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "combat/effects/ExplosionController.h"
#include "combat/enemies/Actor.h"
#include "content/BattlefieldArt.h"
#include "content/EffectArt.h"
#include "content/EffectPrefabs.h"
#include "content/GameLayers.h"
#include "engine/core/Application.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderService.h"

namespace {

using namespace Tavrin;
using namespace Tavrin::Engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 240;

// Copies made up front, the first inactive one handed out, as the pools do.
struct Copies {
  Prefab prefab;
  std::vector<Ref<SceneObject>> copies;

  Copies(const Plumeward::EffectRecipe& recipe, int count) : prefab(std::string(recipe.prefabName), recipe.build) {
    for (int i = 0; i < count; ++i) {
      SceneObject* copy = prefab.Instantiate();
      copy->SetActive(false);
      copies.push_back(copy);
    }
  }
  bool Spawn(Vec3 at) {
    for (const Ref<SceneObject>& copy : copies)
      if (copy && !copy->activeSelf()) {
        copy->SetActive(true);
        copy->transform().SetLocalPosition(at);
        return true;
      }
    return false;
  }
};

// The pool table's starting quantities, and plays started per second: a busy
// moment of a level, with bursts of fire hitting a crowd.
struct Stream {
  int copies;
  float perSecond;
};
constexpr Stream kStreams[] = {{24, 60}, {12, 30}, {6, 3}, {8, 6}, {8, 6}, {8, 6}, {8, 4}};
static_assert(std::size(kStreams) == Plumeward::kEffectRecipes.size(), "one stream per effect, in kEffectRecipes order");

void BM_EffectsPlaying(benchmark::State& state) {
  Application app;
  NullRenderer screen(540, 960);
  RenderService render(app, screen);
  SceneObject* camera = SceneObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetLocalPosition({0, 0, -10});
  camera->AddComponent<Camera>()->orthographicSize = 9.6f;

  std::vector<Copies> pools;
  for (size_t i = 0; i < Plumeward::kEffectRecipes.size(); ++i)
    pools.emplace_back(Plumeward::kEffectRecipes[i], kStreams[i].copies);
  std::vector<float> owed(pools.size(), 0);
  long long plays = 0, refused = 0, frame = 0;
  auto tick = [&] {
    for (size_t i = 0; i < pools.size(); ++i) {
      for (owed[i] += kStreams[i].perSecond * kFrame; owed[i] >= 1; owed[i] -= 1) {
        const Vec3 at{-3 + static_cast<float>((frame * 7 + static_cast<long long>(i) * 3) % 9), 1.5f * static_cast<float>(1 + frame % 3), 0};
        pools[i].Spawn(at) ? ++plays : ++refused;
      }
    }
    app.Tick(kFrame);
    ++frame;
  };
  for (int i = 0; i < kWarmUpFrames; ++i) tick();
  const long long playsBefore = plays;
  const uint64_t allocationsBefore = Bench::AllocationCount();
  for (auto _ : state) tick();
  const double made = static_cast<double>(Bench::AllocationCount() - allocationsBefore);
  state.counters["allocs_per_frame"] = benchmark::Counter(made / static_cast<double>(state.iterations()));
  state.counters["plays_per_frame"] =
      benchmark::Counter(static_cast<double>(plays - playsBefore) / static_cast<double>(state.iterations()));
  state.counters["all_copies_busy"] = benchmark::Counter(static_cast<double>(refused));
  state.counters["sprites_drawn"] = render.lastFrame().spritesDrawn;
}
BENCHMARK(BM_EffectsPlaying);

// A stand-in enemy whose hits cost nothing of their own, so the figure is the
// pass itself: the overlap query, one ray per target and the fall-off.
class CrowdActor : public Plumeward::Actor {
 public:
  void TakeDamage(float damage) override { taken += damage; }
  float taken = 0;
};

// One damage pass of a missile's blast over `range(0)` enemies inside its
// radius (boxes the size of a walker, packed on a spiral, so most rays cross
// others first), with 100 more out of range beside it.
void BM_ExplosionDamagePass(benchmark::State& state) {
  Application app;
  Physics2D physics(app);
  const int inside = static_cast<int>(state.range(0));
  auto place = [](Vec3 at) {
    SceneObject* o = SceneObject::Create("Enemy");
    o->SetLayer(Plumeward::GameLayer::Enemy);
    o->transform().SetPosition(at);
    o->AddComponent<BoxCollider2D>(Vec2{0.5f, 0.8f});
    o->AddComponent<CrowdActor>();
  };
  for (int i = 0; i < inside; ++i) {
    const float turn = 2.4f * static_cast<float>(i);
    const float reach = Plumeward::kMissileBlastRadius * 0.9f * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(inside));
    place({reach * std::cos(turn), reach * std::sin(turn), 0});
  }
  for (int i = 0; i < 100; ++i) place({4.0f + 0.3f * static_cast<float>(i % 20), -2.0f + static_cast<float>(i / 20), 0});
  SceneObject* o = SceneObject::Create("Blast");
  auto* blast = o->AddComponent<Plumeward::ExplosionController>();
  blast->m_checkingLayer = LayerMask::Of(Plumeward::GameLayer::Enemy);
  blast->m_damageRadius = Plumeward::kMissileBlastRadius;
  blast->SetDamage(100);
  app.Tick(kFrame);  // the colliders where they were put
  blast->DealDamage();
  const uint64_t allocationsBefore = Bench::AllocationCount();
  for (auto _ : state) blast->DealDamage();
  state.counters["targets"] = static_cast<double>(blast->targets().size());
  state.counters["allocs_per_pass"] = benchmark::Counter(
      static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ExplosionDamagePass)->Arg(8)->Arg(30)->Arg(100);

template <class Draw>
double Milliseconds(Draw draw) {
  const auto start = std::chrono::steady_clock::now();
  draw();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  // Each is drawn once per process, so this is one measurement, not a median.
  const double effects = Milliseconds([] { Plumeward::EffectArt(); });
  const double backdrop = Milliseconds([] {
    Application app;
    Plumeward::BuildBattlefield();
  });
  std::printf("drawing at start-up: effect sprites %.1f ms, battlefield backdrop %.1f ms\n", effects, backdrop);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
