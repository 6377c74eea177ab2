#pragma once
// The stress workload shared by bench_stress_engine and bench_stress_box2d, so
// both programs run the very same scene and print the same report:
//   16 lanes at y = 0..15; 200 enemies walking along -x at 1 unit/s, each a
//   trigger circle of radius 0.4 with 10 hit points; a trigger box shield at
//   (-0.5, 0) with half-extents (0.25, 16); 12 shooters at x = 0, shooter s in
//   lane s % 16, that fire one bullet each from a pool of 512 on every 5th step;
//   bullets move +x by 0.2 per step and sweep a ray over that segment against
//   the enemies.
// Run headless for 3000 steps at 50 Hz. The counts of enemies, shooters and
// pooled bullets, and how the enemies are moved, come from the command line.
#include <sys/resource.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "CountingAllocator.h"

namespace Tavrin::Bench::Stress {

inline constexpr int kSteps = 3000;
inline constexpr float kStepSeconds = 0.02f;
inline constexpr int kDefaultEnemies = 200;
inline constexpr int kLanes = 16;
inline constexpr float kEnemyRadius = 0.4f;
inline constexpr int kEnemyHitPoints = 10;
inline constexpr float kEnemySpeed = 1.0f;
inline constexpr float kShieldX = -0.5f;
inline constexpr float kShieldHalfWidth = 0.25f;
inline constexpr float kShieldHalfHeight = 16.0f;
inline constexpr int kDefaultShooters = 12;
inline constexpr int kFireEverySteps = 5;
inline constexpr int kDefaultBulletPool = 512;
inline constexpr float kBulletStep = 0.2f;
inline constexpr float kBulletEndX = 32.0f;
// Allocations are counted over steps [kCountFrom, kSteps).
inline constexpr int kCountFrom = 1000;

inline float EnemyStartX(int i) { return 8.0f + static_cast<float>(i / kLanes) * 1.7f; }
inline float EnemyLaneY(int i) { return static_cast<float>(i % kLanes); }
// respawnCount is the running count of respawns, already incremented.
inline float RespawnX(int respawnCount) { return 30.0f + static_cast<float>(respawnCount % 8) * 0.25f; }
inline float ShooterLaneY(int s) { return static_cast<float>(s % kLanes); }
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

struct Options {
  EnemyBodies bodies = EnemyBodies::Static;
  int enemies = kDefaultEnemies;
  int shooters = kDefaultShooters;
  int bulletPool = kDefaultBulletPool;
};

inline constexpr const char* kUsage =
    "[--bodies=dynamic|kinematic|static] [--enemies=N] [--shooters=N] [--pool=N]";

inline bool ParseCount(std::string_view text, int& out) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 1'000'000) return false;
  out = value;
  return true;
}

inline bool ParseOption(std::string_view name, std::string_view value, Options& out) {
  if (name == "--enemies") return ParseCount(value, out.enemies);
  if (name == "--shooters") return ParseCount(value, out.shooters);
  if (name == "--pool") return ParseCount(value, out.bulletPool);
  if (name != "--bodies") return false;
  if (value == "dynamic") out.bodies = EnemyBodies::Dynamic;
  else if (value == "kinematic") out.bodies = EnemyBodies::Kinematic;
  else if (value == "static") out.bodies = EnemyBodies::Static;
  else return false;
  return true;
}

// Reads the options of kUsage; anything else is reported and answered with false.
inline bool ParseOptions(int argc, char** argv, Options& out) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    size_t eq = a.find('=');
    if (eq == a.npos || !ParseOption(a.substr(0, eq), a.substr(eq + 1), out)) {
      std::fprintf(stderr, "bad option '%s' (use %s; counts 1..1000000)\n", argv[i], kUsage);
      return false;
    }
  }
  return true;
}

// Times the steps and counts allocations in the measured window.
class StepMeter {
 public:
  // Runs kSteps steps, step(i) for each. A step is called out of line, so that
  // callgrind can count the steps' instructions alone:
  //   valgrind --tool=callgrind --toggle-collect='*MeasuredStep*' <program>
  template <class Step>
  void Run(Step&& step) {
    for (int i = 0; i < kSteps; ++i) {
      if (i == kCountFrom) m_allocStart = AllocationCount();
      auto t0 = std::chrono::steady_clock::now();
      MeasuredStep(step, i);
      m_total += std::chrono::steady_clock::now() - t0;
    }
    m_allocEnd = AllocationCount();
  }
  double MicrosPerStep() const {
    return std::chrono::duration<double, std::micro>(m_total).count() / kSteps;
  }
  double AllocationsPerStep() const {
    return static_cast<double>(m_allocEnd - m_allocStart) / (kSteps - kCountFrom);
  }

 private:
  template <class Step>
  [[gnu::noinline]] static void MeasuredStep(Step& step, int i) {
    step(i);
  }

  std::chrono::steady_clock::duration m_total{};
  uint64_t m_allocStart = 0, m_allocEnd = 0;
};

inline void PrintReport(const char* program, const Options& o, const Counts& c, const StepMeter& m) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%s (%d enemies on %s bodies, %d shooters, a pool of %d bullets)\n", program, o.enemies,
              Name(o.bodies), o.shooters, o.bulletPool);
  std::printf("  kills %ld, hits %ld, ray casts %ld, shield hits %ld\n", c.kills, c.hits, c.rayCasts,
              c.shieldHits);
  std::printf("  %.2f us per step over %d steps\n", m.MicrosPerStep(), kSteps);
  std::printf("  peak memory %ld KiB (maxrss)\n", usage.ru_maxrss);
  std::printf("  %.3f heap allocations per step (steps %d..%d)\n", m.AllocationsPerStep(), kCountFrom, kSteps);
}

}  // namespace Tavrin::Bench::Stress
