// Units firing in the real gameplay scene of level 1, headless: 16 units on
// battle slots across the three lanes, of every gun in turn, their bullets
// from the real pools; the middle lane has a target that never dies (bullets
// strike it and spawn their hit effects), the others let the bullets fly on
// to the play-area limit. No wave runs. Reports, over the measured frames
// (after a warm-up in which the pools grow to what the firing needs):
//   - the cost of one frame (update + physics: Application::Tick at 1/60 s);
//   - bullets in flight and bullets fired per second;
//   - heap allocations per steady frame (bench/CountingAllocator.h).
// Medians of several rounds; the machine is shared and noisy.
//
// Usage: bench_guns [--units=N] [--frames=N] [--rounds=N] [--warmup=N]
//   (16 units; 5 rounds of 600 frames after a warm-up of 3600)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BulletsInFlight.h"
#include "GameplayBench.h"
#include "CountingAllocator.h"
#include "FrameRounds.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/guns/ChickenController.h"
#include "combat/guns/GunController.h"
#include "combat/guns/IDamageable.h"
#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "data/GameCatalogue.h"
#include "data/assets/AssetFile.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/fsm/StateMachineService.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/tween/TweenService.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "foundation/Helper.h"
#include "pooling/PoolersManager.h"

namespace Tavrin::Bench::Guns {
namespace {

using namespace Tavrin::Engine;
using namespace Tavrin::Plumeward;
using Clock = std::chrono::steady_clock;
using Tavrin::Bench::Median;
using Tavrin::Bench::Micros;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kUsage = "[--units=N] [--frames=N] [--rounds=N] [--warmup=N]";
constexpr float kLanes[] = {1.5f, 3.0f, 4.5f};

struct Options {
  int units = 16;
  int frames = 600;
  int rounds = 5;
  int warmUp = 60 * 60;
};

bool ParseOptions(int argc, char** argv, Options& o) {
  return ParseIntOptions(argc, argv,
                         {{"--units=", &o.units}, {"--frames=", &o.frames}, {"--rounds=", &o.rounds},
                          {"--warmup=", &o.warmUp}},
                         kUsage);
}

// Takes every hit and never dies.
class Dummy : public Component, public IDamageable {
 public:
  void TakeDamage(float) override { ++hits; }
  long hits = 0;
};


[[gnu::noinline]] void MeasuredFrame(Application& app) { app.Tick(kFrame); }

}  // namespace
}  // namespace Tavrin::Bench::Guns

int main(int argc, char** argv) {
  using namespace Tavrin::Bench::Guns;
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  auto catalogue = Tavrin::Bench::LoadBenchCatalogue("bench_guns");
  if (!catalogue) return 1;
  int result = 0;
  {
    Tavrin::Bench::GameplayBench bench;
    Application& app = bench.app;
    GameController* game = bench.Start(*catalogue, "bench_guns");
    if (!game) return 1;
    auto* pools = Tavrin::Cistern::PoolersManager::Ins();
    game->CancelInvoke();  // no wave: nothing but the guns

    const auto& guns = catalogue->gunShop.gunStats;
    std::vector<Ref<GunController>> placed;
    long shotsBefore = 0;
    long shots = 0;
    for (int i = 0; i < options.units; ++i) {
      SceneObject* slot = SceneObject::Create("Battle Slot");
      slot->transform().SetPosition(
          {-5.2f + 0.35f * static_cast<float>(i / 3 % 4), kLanes[i % 3] + 0.15f * static_cast<float>(i / 12), 0});
      Node* node = slot->AddComponent<Node>();
      node->state = NodeState::Empty;
      const size_t gun = static_cast<size_t>(i) % guns.size();
      node->CreateItem(static_cast<int>(gun), guns[gun].poolKey);
      if (!node->CurNodeItem()) {
        std::fprintf(stderr, "bench_guns: no unit from pool %s\n", guns[gun].poolKey.c_str());
        return 1;
      }
      GunController* controller = node->CurNodeItem()->ChickenCtr()->gun();
      controller->OnShoot.Add([&shots](Transform*) { ++shots; });
      placed.emplace_back(controller);
    }
    SceneObject* target = SceneObject::Create("Target");
    target->SetLayer(GameLayer::Enemy);
    target->transform().SetPosition({2, kLanes[1], 0});
    target->AddComponent<BoxCollider2D>(Vec2{0.8f, 1.2f})->SetIsTrigger(true);
    auto* dummy = target->AddComponent<Dummy>();

    for (int i = 0; i < options.warmUp; ++i) MeasuredFrame(app);

    std::vector<double> frameMicros;
    std::vector<uint64_t> allocations;
    long inFlight = 0, samples = 0;
    shotsBefore = shots;
    const long hitsBefore = dummy->hits;
    for (int round = 0; round < options.rounds; ++round) {
      const uint64_t before = Tavrin::Bench::AllocationCount();
      const auto t0 = Clock::now();
      for (int i = 0; i < options.frames; ++i) MeasuredFrame(app);
      frameMicros.push_back(Micros(Clock::now() - t0) / options.frames);
      allocations.push_back(Tavrin::Bench::AllocationCount() - before);
      inFlight += Tavrin::Bench::BulletsInFlight(*pools);
      ++samples;
    }
    const double seconds = static_cast<double>(options.rounds) * options.frames * kFrame;
    std::printf("bench_guns: %d units of %zu guns firing, about %ld bullets in flight, %.0f bullets fired and %.0f "
                "hits on the target per second\n",
                options.units, std::min(guns.size(), static_cast<size_t>(options.units)), inFlight / samples,
                static_cast<double>(shots - shotsBefore) / seconds,
                static_cast<double>(dummy->hits - hitsBefore) / seconds);
    std::printf("  frame (update + physics): %.1f us, median of %d rounds of %d frames\n", Median(frameMicros),
                options.rounds, options.frames);
    Tavrin::Bench::PrintAllocations(allocations, options.frames);
    if (shots == shotsBefore || dummy->hits == hitsBefore) result = 1;
  }
  PlayerPrefs::SetStore(nullptr);
  return result;
}
