// A crowd's animators: 300 of them playing a looping four-frame walk whose
// event fires early in every step, as the enemies' do, per frame. Reports the
// heap allocations per frame (target 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

#include "CountingAllocator.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/random/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace Tavrin::Engine;

constexpr int kCrowd = 300;
constexpr float kFrame = 1.0f / 60.0f;

// Counts the walk's step events by name and passes other messages to the base class, so the total
// shows that events really fired during the run.
struct Feet : Component {
  int steps = 0;
  bool ReceiveMessage(std::string_view method) override {
    if (method != "MoveTrigger") return Component::ReceiveMessage(method);
    ++steps;
    return true;
  }
};

std::shared_ptr<const AnimatorController> Walk() {
  auto c = std::make_shared<AnimatorController>();
  AnimatorLayer layer;
  layer.states.push_back({"Walk", "Walk", 1, ""});
  c->layers.push_back(layer);
  AnimationClip walk;
  walk.name = "Walk";
  walk.length = 0.6f;
  for (int i = 0; i < 4; ++i) walk.frames.push_back(std::make_shared<Sprite>());
  walk.events.push_back({0.06f, "MoveTrigger"});
  c->animationClips.push_back(walk);
  return c;
}

void BM_CrowdOfAnimatorsWithStepEvents(benchmark::State& state) {
  Application app;
  // A fixed seed gives the walkers the same speeds on every run.
  Random::InitState(3);
  const auto controller = Walk();
  std::vector<Feet*> feet;
  for (int i = 0; i < kCrowd; ++i) {
    SceneObject* o = SceneObject::Create("Walker");
    o->AddComponent<SpriteRenderer>();
    feet.push_back(o->AddComponent<Feet>());
    auto* anim = o->AddComponent<Animator>();
    anim->SetController(controller);
    // One loop takes from 0.5 s (0.6 / 1.2) to 0.75 s (0.6 / 0.8).
    anim->speed = Random::Range(0.8f, 1.2f);  // steps spread over the frames
  }
  // Two seconds of warm-up take even the slowest walker through two loops before the baselines are
  // read.
  for (int i = 0; i < 120; ++i) app.Tick(kFrame);
  const auto steps = [&] {
    long total = 0;
    for (const Feet* f : feet) total += f->steps;
    return total;
  };
  const long stepsBefore = steps();
  const uint64_t before = Tavrin::Bench::AllocationCount();
  for (auto _ : state) app.Tick(kFrame);
  const double frames = static_cast<double>(state.iterations());
  // The right side is evaluated first, so storage for the counter entry is not counted.
  state.counters["allocs/frame"] = static_cast<double>(Tavrin::Bench::AllocationCount() - before) / frames;
  // Near speed 1, expect about 300 / 0.6 / 60 = 8.3 events per frame.
  state.counters["events/frame"] = static_cast<double>(steps() - stepsBefore) / frames;
  state.SetItemsProcessed(state.iterations() * kCrowd);
}
BENCHMARK(BM_CrowdOfAnimatorsWithStepEvents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
