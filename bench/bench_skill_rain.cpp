// The homing-missile rain in the real gameplay scene of level 1, headless:
// 300 real enemies from the pools stand frozen (the freeze skill held on)
// across the battlefield with hit points they never run out of; the missile
// rain fires volleys of 30 missiles, paced as the game paces them, one after
// the other (its active time and cooldown just cover a volley); beside the
// game's own rain the bench runs copies of it, their volleys staggered, so
// that about 30 missiles are always climbing, steering and striking (hit
// effects, damage numbers and health bars included); the HUD's row listens to
// the game's rain as in play (each firing counts a UseSkill quest). No wave
// runs. Reports, over the measured frames (after a warm-up in which the pools
// grow to what the rain needs):
//   - the cost of one frame (update + physics: Application::Tick at 1/60 s),
//     with the rain and then, the same 300 enemies standing, without it;
//   - missiles in flight and strikes per second;
//   - heap allocations per steady frame (bench/CountingAllocator.h), with the
//     rain and without it.
// Medians of several rounds; the machine is shared and noisy.
//
// Usage: bench_skill_rain [--enemies=N] [--missiles=N] [--rains=N] [--frames=N] [--rounds=N] [--warmup=N]
//   (300 enemies, volleys of 30 missiles from 6 rains; 5 rounds of 600 frames
//   after a warm-up of 3600)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "CountingAllocator.h"
#include "FrameRounds.h"
#include "GameplayBench.h"
#include "combat/enemies/Enemy.h"
#include "combat/skills/HomingMissleController.h"
#include "content/GameplayScene.h"
#include "engine/core/SceneObject.h"
#include "flow/GameController.h"
#include "pooling/PoolersManager.h"
#include "progression/RainOfBulletSO.h"
#include "progression/RainOfBullets.h"
#include "progression/SkillCollectedManager.h"

namespace Tavrin::Bench::SkillRain {
namespace {

using namespace Tavrin::Engine;
using namespace Tavrin::Plumeward;
using Clock = std::chrono::steady_clock;
using Tavrin::Bench::Median;
using Tavrin::Bench::Micros;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kUsage = "[--enemies=N] [--missiles=N] [--rains=N] [--frames=N] [--rounds=N] [--warmup=N]";
const char* const kEnemyPools[] = {"walker", "runner", "brute", "knight"};

struct Options {
  int enemies = 300;
  int missiles = 30;
  int rains = 6;
  int frames = 600;
  int rounds = 5;
  int warmUp = 60 * 60;
};

bool ParseOptions(int argc, char** argv, Options& o) {
  return ParseIntOptions(argc, argv,
                         {{"--enemies=", &o.enemies}, {"--missiles=", &o.missiles}, {"--rains=", &o.rains}, {"--frames=", &o.frames},
                          {"--rounds=", &o.rounds}, {"--warmup=", &o.warmUp}},
                         kUsage);
}


int MissilesInFlight(Cistern::PoolersManager& pools) {
  int n = 0;
  for (const auto& item : pools.poolerItems())
    for (const auto& copy : item.pooledObjects)
      if (copy && copy->gameObject().activeSelf() && copy->GetComponent<HomingMissleController>()) ++n;
  return n;
}

// Each rain fired again whenever it is idle (when `fire`); the freeze held on.
[[gnu::noinline]] void MeasuredFrame(Application& app, const std::vector<RainOfBullets*>& rains, bool fire) {
  if (fire)
    for (RainOfBullets* rain : rains) rain->Trigger();
  app.Tick(kFrame);
}

// A copy of the game's missile rain, scanning the same circle and firing from the same points.
RainOfBullets* CopyOf(const RainOfBullets& rain) {
  SceneObject* o = SceneObject::Create("Bench Rain");
  o->SetActive(false);
  auto* copy = o->AddComponent<RainOfBullets>();
  copy->type = rain.type;
  copy->skillStat = rain.skillStat;
  copy->m_checkingLayer = rain.m_checkingLayer;
  copy->m_checkingRadius = rain.m_checkingRadius;
  copy->m_centerPoint = rain.m_centerPoint;
  copy->m_spawnPoints = rain.m_spawnPoints;
  o->SetActive(true);
  copy->ForceStop();
  return copy;
}

// The longest a volley of `missiles` takes to go out: the longest wait after each.
float VolleySeconds(int missiles) { return 0.2f * static_cast<float>(missiles) + 0.1f; }

}  // namespace
}  // namespace Tavrin::Bench::SkillRain

int main(int argc, char** argv) {
  using namespace Tavrin::Bench::SkillRain;
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  auto catalogue = Tavrin::Bench::LoadBenchCatalogue("bench_skill_rain");
  if (!catalogue) return 1;
  // Enemies that outlast the bench, a freeze that outlasts it, a rain of the
  // asked size that may fire again the moment its volley is out.
  for (auto& stat : catalogue->enemyStats.enemyStats) stat.hp = 1e12f;
  for (auto& entry : catalogue->collectedSkills.skills)
    if (entry.type == SkillCollectedType::FreezeAllEnemy) entry.skillStat.timeTrigger = 1e9f;
  for (auto& entry : catalogue->collectedSkills.rainOfBullets)
    if (entry.type == SkillCollectedType::RainOfMissile) {
      entry.skillStat.numberOfBullet = options.missiles;
      entry.skillStat.timeTrigger = VolleySeconds(options.missiles);
      entry.skillStat.cooldownTime = VolleySeconds(options.missiles);
    }
  int result = 0;
  {
    Tavrin::Bench::GameplayBench bench;
    Application& app = bench.app;
    GameController* game = bench.Start(*catalogue, "bench_skill_rain");
    if (!game) return 1;
    auto* pools = Tavrin::Cistern::PoolersManager::Ins();
    auto* skills = SkillCollectedManager::Ins();
    if (!skills) {
      std::fprintf(stderr, "bench_skill_rain: no collected-skill manager\n");
      return 1;
    }
    game->CancelInvoke();  // no wave: nothing but the rain
    auto* rain = dynamic_cast<RainOfBullets*>(skills->GetSkillController(SkillCollectedType::RainOfMissile));
    SkillController* freeze = skills->GetSkillController(SkillCollectedType::FreezeAllEnemy);
    if (!rain || !freeze) return 1;
    rain->ForceStop();
    std::vector<RainOfBullets*> rains{rain};
    freeze->ForceStop();
    freeze->Trigger();
    skills->AddSkill(SkillCollectedType::RainOfMissile, 1000000);

    long strikes = 0;
    for (int i = 0; i < options.enemies; ++i) {
      const float x = -2.6f + 7.6f * static_cast<float>(i % 20) / 19.0f;
      const float y = Tavrin::Plumeward::GameplayLayout::kLaneY[i % 3] + 0.25f * static_cast<float>(i / 60 % 5 - 2) / 2;
      SceneObject* o = pools->Spawn(Tavrin::Cistern::PoolerTarget::NONE, kEnemyPools[i % 4], {x, y, 0});
      Enemy* enemy = o ? o->GetComponent<Enemy>() : nullptr;
      if (!enemy) {
        std::fprintf(stderr, "bench_skill_rain: no enemy from pool %s\n", kEnemyPools[i % 4]);
        return 1;
      }
      enemy->Init(false);
      enemy->OnTakeDamge.Add([&strikes](float) { ++strikes; });
    }

    // Copies join one by one, a volley's length apart shared among them.
    const int stagger = static_cast<int>(VolleySeconds(options.missiles) * 60) / options.rains;
    for (int i = 1; i < options.rains; ++i) {
      for (int f = 0; f < stagger; ++f) MeasuredFrame(app, rains, true);
      rains.push_back(CopyOf(*rain));
    }
    for (int i = 0; i < options.warmUp; ++i) MeasuredFrame(app, rains, true);

    // Reserved: the bench's own lists count no allocation.
    std::vector<double> frameMicros;
    std::vector<uint64_t> allocations;
    frameMicros.reserve(static_cast<size_t>(options.rounds));
    allocations.reserve(static_cast<size_t>(options.rounds));
    long inFlight = 0;
    const long strikesBefore = strikes;
    for (int round = 0; round < options.rounds; ++round) {
      const uint64_t before = Tavrin::Bench::AllocationCount();
      const auto t0 = Clock::now();
      for (int i = 0; i < options.frames; ++i) MeasuredFrame(app, rains, true);
      frameMicros.push_back(Micros(Clock::now() - t0) / options.frames);
      allocations.push_back(Tavrin::Bench::AllocationCount() - before);
      inFlight += MissilesInFlight(*pools);
    }
    const long strikesOfTheRain = strikes - strikesBefore;
    for (RainOfBullets* each : rains) each->ForceStop();
    for (int i = 0; i < 5 * 60; ++i) MeasuredFrame(app, rains, false);  // the last missiles strike
    std::vector<double> standingMicros;
    std::vector<uint64_t> standingAllocations;
    standingMicros.reserve(static_cast<size_t>(options.rounds));
    standingAllocations.reserve(static_cast<size_t>(options.rounds));
    for (int round = 0; round < options.rounds; ++round) {
      const uint64_t before = Tavrin::Bench::AllocationCount();
      const auto t0 = Clock::now();
      for (int i = 0; i < options.frames; ++i) MeasuredFrame(app, rains, false);
      standingMicros.push_back(Micros(Clock::now() - t0) / options.frames);
      standingAllocations.push_back(Tavrin::Bench::AllocationCount() - before);
    }
    const double seconds = static_cast<double>(options.rounds) * options.frames * kFrame;
    std::printf("bench_skill_rain: %d frozen enemies, %d rains firing volleys of %d homing missiles, about %ld "
                "missiles in flight, %.0f strikes per second\n",
                options.enemies, options.rains, options.missiles, inFlight / options.rounds,
                static_cast<double>(strikesOfTheRain) / seconds);
    std::printf("  frame (update + physics): %.1f us with the rain, %.1f us without it; medians of %d rounds of %d "
                "frames\n",
                Median(frameMicros), Median(standingMicros), options.rounds, options.frames);
    Tavrin::Bench::PrintAllocations(allocations, options.frames);
    std::printf("  without the rain:\n");
    Tavrin::Bench::PrintAllocations(standingAllocations, options.frames);
    if (strikesOfTheRain == 0) result = 1;
  }
  PlayerPrefs::SetStore(nullptr);
  return result;
}
