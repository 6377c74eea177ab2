#pragma once
// The stress workload shared by bench_stress_engine and bench_stress_box2d, so
// both programs run the very same scene and print the same report:
//   16 lanes at y = 0..15; 200 enemies walking along -x at 1 unit/s, each a
//   trigger circle of radius 0.4 with 10 hit points; a trigger box shield at
//   (-0.5, 0) with half-extents (0.25, 16); 12 shooters at x = 0, y = 0..11 that
//   fire one bullet each from a pool of 512 on every 5th step; bullets move +x by
//   0.2 per step and sweep a ray over that segment against the enemies.
// Run headless for 3000 steps at 50 Hz.
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "CountingAllocator.h"

namespace Tavrin::Bench::Stress {

inline constexpr int kSteps = 3000;
inline constexpr float kStepSeconds = 0.02f;
inline constexpr int kEnemies = 200;
inline constexpr int kLanes = 16;
inline constexpr float kEnemyRadius = 0.4f;
inline constexpr int kEnemyHitPoints = 10;
inline constexpr float kEnemySpeed = 1.0f;
inline constexpr float kShieldX = -0.5f;
inline constexpr float kShieldHalfWidth = 0.25f;
inline constexpr float kShieldHalfHeight = 16.0f;
inline constexpr int kShooters = 12;
inline constexpr int kFireEverySteps = 5;
inline constexpr int kBulletPool = 512;
inline constexpr float kBulletStep = 0.2f;
inline constexpr float kBulletEndX = 32.0f;
// Allocations are counted over steps [kCountFrom, kSteps).
inline constexpr int kCountFrom = 1000;

inline float EnemyStartX(int i) { return 8.0f + static_cast<float>(i / kLanes) * 1.7f; }
inline float EnemyLaneY(int i) { return static_cast<float>(i % kLanes); }
// respawnCount is the running count of respawns, already incremented.
inline float RespawnX(int respawnCount) { return 30.0f + static_cast<float>(respawnCount % 8) * 0.25f; }
inline bool FiresOnStep(int step) { return step % kFireEverySteps == 0; }

struct Counts {
  long kills = 0, hits = 0, rayCasts = 0, shieldHits = 0;
};

// How the enemies' bodies are typed: the choice the report measures.
enum class EnemyBodies { Dynamic, Kinematic, Static };

inline const char* Name(EnemyBodies b) {
  switch (b) {
    case EnemyBodies::Dynamic: return "dynamic";
    case EnemyBodies::Kinematic: return "kinematic";
    case EnemyBodies::Static: return "static";
  }
  return "?";
}

// Reads --enemies=dynamic|kinematic|static; anything else is reported and
// answered with false.
inline bool ParseEnemyBodies(int argc, char** argv, EnemyBodies& out) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (!a.starts_with("--enemies=")) {
      std::fprintf(stderr, "unknown option '%s' (use --enemies=dynamic|kinematic|static)\n", argv[i]);
      return false;
    }
    a.remove_prefix(std::strlen("--enemies="));
    if (a == "dynamic") out = EnemyBodies::Dynamic;
    else if (a == "kinematic") out = EnemyBodies::Kinematic;
    else if (a == "static") out = EnemyBodies::Static;
    else {
      std::fprintf(stderr, "unknown enemy body type '%.*s'\n", static_cast<int>(a.size()), a.data());
      return false;
    }
  }
  return true;
}

// Times the steps and counts allocations in the measured window.
class StepMeter {
 public:
  void BeforeStep(int step) {
    if (step == kCountFrom) m_allocStart = AllocationCount();
    m_t0 = std::chrono::steady_clock::now();
  }
  void AfterStep(int step) {
    m_total += std::chrono::steady_clock::now() - m_t0;
    if (step == kSteps - 1) m_allocEnd = AllocationCount();
  }
  double MicrosPerStep() const {
    return std::chrono::duration<double, std::micro>(m_total).count() / kSteps;
  }
  double AllocationsPerStep() const {
    return static_cast<double>(m_allocEnd - m_allocStart) / (kSteps - kCountFrom);
  }

 private:
  std::chrono::steady_clock::time_point m_t0;
  std::chrono::steady_clock::duration m_total{};
  uint64_t m_allocStart = 0, m_allocEnd = 0;
};

inline void PrintReport(const char* program, EnemyBodies bodies, const Counts& c, const StepMeter& m) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%s (enemies: %s bodies)\n", program, Name(bodies));
  std::printf("  kills %ld, hits %ld, ray casts %ld, shield hits %ld\n", c.kills, c.hits, c.rayCasts,
              c.shieldHits);
  std::printf("  %.2f us per step over %d steps\n", m.MicrosPerStep(), kSteps);
  std::printf("  peak memory %ld KiB (maxrss)\n", usage.ru_maxrss);
  std::printf("  %.3f heap allocations per step (steps %d..%d)\n", m.AllocationsPerStep(), kCountFrom, kSteps);
}

}  // namespace Tavrin::Bench::Stress
