// Pool benchmarks. What each one answers:
//   BM_SpawnAndReturn   what handing out `batch` copies of one pool and deactivating
//                       them again costs, in a list of `copies` entries of several pools
//                       (the lookup walks the list), the frame included; a steady cycle
//                       must allocate nothing (allocs_per_frame 0).
//   BM_WaveFrames       what a frame costs while a wave controller plays wave after wave
//                       of bundles from the pools (one spawn a frame, each enemy back in its
//                       pool after a second), with the end-of-wave checks; no allocation
//                       once the lists have reached their size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/random/Random.h"
#include "pooling/PoolersManager.h"
#include "waves/Onrush_WaveController.h"

namespace Tavrin::Bench {
namespace {

using namespace Engine;
using Cistern::PoolerTarget;

constexpr float kFrame = 1.0f / 60.0f;

// Moves a little every frame, as a pooled enemy or bullet would.
struct Drifter : Component {
  void Update() override { transform().SetLocalPosition(transform().localPosition() + Vec3{0.01f, 0, 0}); }
};

void BM_SpawnAndReturn(benchmark::State& state) {
  const int copies = static_cast<int>(state.range(0));
  const int batch = static_cast<int>(state.range(1));
  Random::InitState(1234);
  auto app = std::make_unique<Application>();
  PrefabLibrary::Register("BenchDrifter", [](SceneObject& root) { root.AddComponent<Drifter>(); });
  Cistern::PoolersSO table;
  Cistern::ObjectPooler pooler;
  // The requested pool comes last, behind every other pool's copies.
  constexpr int kPools = 8;
  for (int p = 0; p < kPools; ++p) {
    Cistern::Pool pool;
    pool.id = "pool" + std::to_string(p);
    pool.poolTemplate = "BenchDrifter";
    pool.startingQuantity = copies / kPools;
    pooler.pools.push_back(pool);
  }
  table.objectPoolers.push_back(pooler);
  Cistern::PoolersManager* pools = Cistern::PoolersManager::Create(table);
  const std::string key = "pool" + std::to_string(kPools - 1);
  std::vector<SceneObject*> out(static_cast<size_t>(batch));
  auto cycle = [&] {
    for (int i = 0; i < batch; ++i) out[static_cast<size_t>(i)] = pools->Spawn(PoolerTarget::NONE, key, {1, 2, 0});
    app->Tick(kFrame);
    for (SceneObject* o : out) o->SetActive(false);
  };
  for (int i = 0; i < 60; ++i) cycle();  // warm: lists and frame passes reach their size
  const uint64_t before = AllocationCount();
  for (auto _ : state) cycle();
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
  state.counters["entries"] = static_cast<double>(pools->poolerItems()[0].pooledObjects.size());
}
BENCHMARK(BM_SpawnAndReturn)->Args({80, 10})->Args({720, 10})->Args({720, 80});

// Goes back to its pool a second after it was handed out.
struct Lifetime : Component {
  int frames = 0;
  void OnEnable() override { frames = 0; }
  void Update() override {
    if (++frames >= 60) gameObject().SetActive(false);
  }
};

void BM_WaveFrames(benchmark::State& state) {
  Random::InitState(1234);
  auto app = std::make_unique<Application>();
  PrefabLibrary::Register("BenchEnemy", [](SceneObject& root) { root.AddComponent<Lifetime>(); });
  Cistern::PoolersSO table;
  Cistern::ObjectPooler pooler;
  Cistern::Pool pool;
  pool.id = "enemy";
  pool.poolTemplate = "BenchEnemy";
  pool.startingQuantity = 80;
  pooler.pools.push_back(pool);
  table.objectPoolers.push_back(pooler);
  Cistern::PoolersManager::Create(table);
  Onrush::Onrush_WaveControllerTemplate level;
  Onrush::Onrush_Spawner bundle;
  bundle.type = Onrush::Onrush_SpawnerType::BUNDLE;
  bundle.enemyPoolKey = "enemy";
  bundle.totalEnemy = 30;
  level.waves.assign(1000, Onrush::Onrush_Wave{{bundle}});
  level.randomSpawnPos = {0.3f, 0.8f, 0};
  Onrush::Onrush_WaveController* waves = Onrush::Onrush_WaveController::Create(level);
  waves->StartWave();
  for (int i = 0; i < 600; ++i) app->Tick(kFrame);
  const int firstWave = waves->CurrentWaveIndex();
  const uint64_t before = AllocationCount();
  for (auto _ : state) app->Tick(kFrame);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
  state.counters["waves_played"] = static_cast<double>(waves->CurrentWaveIndex() - firstWave);
}
BENCHMARK(BM_WaveFrames)->Iterations(6000);  // frames: the waves must not run out

}  // namespace
}  // namespace Tavrin::Bench

BENCHMARK_MAIN();
