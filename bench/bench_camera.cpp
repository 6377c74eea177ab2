// Camera and sprite-order benchmarks. What each one answers:
//   BM_SpriteOrderShown/sqlite:0  what showing a sprite with SpriteOrder costs (it
//                                 reads and advances the counter) on the in-memory store;
//   BM_SpriteOrderShown/sqlite:1  the same on the real SQLite store (WAL,
//                                 synchronous=FULL), where every advance is a
//                                 committed write: the price of putting SpriteOrder
//                                 on sprites shown often (drops, hits);
//   BM_ShakingFrame               what a frame of the camera shake costs.
#include <benchmark/benchmark.h>

#include "BenchStore.h"
#include "camera/CamShake.h"
#include "camera/SpriteOrder.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavrin::Bench {
namespace {

using namespace Engine;

constexpr float kFrame = 1.0f / 60.0f;

void BM_SpriteOrderShown(benchmark::State& state) {
  BenchStore store(state.range(0) == 1, "plumeward-bench-camera");
  Application app;
  SceneObject* o = SceneObject::Create("Drop");
  o->AddComponent<SpriteRenderer>();
  o->AddComponent<Plumeward::SpriteOrder>();
  for (auto _ : state) {
    o->SetActive(false);
    o->SetActive(true);
  }
}
BENCHMARK(BM_SpriteOrderShown)->ArgName("sqlite")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ShakingFrame(benchmark::State& state) {
  Application app;
  SceneObject* rig = SceneObject::Create("Camera Rig");
  rig->SetActive(false);
  auto* shake = rig->AddComponent<Plumeward::CamShake>();
  shake->camTransform = rig;
  rig->SetActive(true);
  for (auto _ : state) {
    if (!shake->canShake()) shake->ShakeTrigger(0.5f, 0.3f, 1);
    app.Tick(kFrame);
  }
}
BENCHMARK(BM_ShakingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tavrin::Bench

BENCHMARK_MAIN();
