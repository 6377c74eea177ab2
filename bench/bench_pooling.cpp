// Pool benchmarks. What each one answers:
//   BM_SpawnAndReturn   what handing out `batch` copies of one pool and deactivating
//                       them again costs, in a list of `copies` entries of several pools
//                       (the lookup walks the list), the frame included; a steady cycle
//                       must allocate nothing (allocs_per_frame 0).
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

}  // namespace
}  // namespace Tavrin::Bench

BENCHMARK_MAIN();
