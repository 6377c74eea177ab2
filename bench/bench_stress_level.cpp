// The full stress level: the real gameplay scene of level 1 headless, with 300
// enemies of every kind out of the real pools at once, walking along the three
// lanes and attacking the real shield, made invincible (through the booster
// query) so that the level never ends, and 16 units on battle slots of the
// bench's own (the scene has six) firing at them down the lanes through the
// real guns and bullet pools. The units carry four of the guns of longest
// bursts (gatling, laser carbine, blunderbuss, revolver) at their last level,
// each with 14 shooting points across its lane, so that about 500 bullets are
// in flight.
//
// Bombers blow themselves up on the shield and the guns kill the others;
// whatever dies is sent in again from the spawn line through the pools, so the
// crowd stays at 300 and part of it always walks. With --units=0 nothing
// shoots. Reports, over the measured frames (after a warm-up in which every
// enemy reaches the shield or the guns once):
//   - enemies alive, bullets in flight, and enemies gone (killed or blown up)
//     and sent in again per second;
//   - the cost of one frame (update + physics + drawing: Application::Tick at
//     1/60 s, with the services the headless game runs: drawing into a null
//     renderer, the HUD's canvases, input, the UI's events and muted sound);
//   - the drawing of the same scene alone (RenderService::DrawFrame), so the
//     frame without it;
//   - the same bodies in the physics step alone (Physics2D::OnPhysicsStep at
//     the fixed step, nothing else running), per step and per frame;
//   - their ratio;
//   - heap allocations per steady frame (bench/CountingAllocator.h);
//   - where a frame goes, stage by stage of Application::Tick, from a round of
//     its own with a probe on (a few clock reads a stage).
// Medians of several rounds; the machine is shared and noisy.
//
// Usage: bench_stress_level [--enemies=N] [--units=N] [--barrels=N] [--frames=N] [--rounds=N] [--warmup=N]
//   (300 enemies, 16 units; 5 rounds of 600 frames after a warm-up of 3600)
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BulletsInFlight.h"
#include "GameplayBench.h"
#include "CountingAllocator.h"
#include "FrameRounds.h"
#include "LiveSpritesByKind.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/guns/ChickenController.h"
#include "combat/guns/GunController.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyState.h"
#include "combat/shield/Shield.h"
#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "data/GameCatalogue.h"
#include "data/assets/AssetFile.h"
#include "engine/core/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FrameProbe.h"
#include "engine/core/SceneObject.h"
#include "engine/fsm/StateMachineService.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenService.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "foundation/Helper.h"
#include "foundation/InterfaceSlot.h"
#include "pooling/PoolersManager.h"
#include "progression/IBoosterQuery.h"

namespace Tavrin::Bench::StressLevel {
namespace {

using namespace Tavrin::Engine;
using namespace Tavrin::Plumeward;
using Clock = std::chrono::steady_clock;
using Tavrin::Bench::Median;
using Tavrin::Bench::HeadlessServices;
using Tavrin::Bench::Micros;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kUsage = "[--enemies=N] [--units=N] [--barrels=N] [--frames=N] [--rounds=N] [--warmup=N]";
constexpr std::string_view kGuns[] = {"gatling", "laser_carbine", "blunderbuss", "revolver"};
constexpr float kBarrelSpan = 1.0f;  // world units across a lane

struct Options {
  int enemies = 300;
  int units = 16;
  int barrels = 14;  // shooting points per unit
  int frames = 600;  // measured, after the warm-up
  int rounds = 5;
  int warmUp = 60 * 60;  // frames before measuring: every enemy reaches the shield once
};

bool ParseOptions(int argc, char** argv, Options& o) {
  return ParseIntOptions(argc, argv,
                         {{"--enemies=", &o.enemies}, {"--units=", &o.units, true}, {"--barrels=", &o.barrels},
                          {"--frames=", &o.frames}, {"--rounds=", &o.rounds}, {"--warmup=", &o.warmUp}},
                         kUsage);
}

// The invincible-shield booster runs for good: the level cannot be lost.
class InvincibleShield : public Component, public IBoosterQuery {
 public:
  bool IsBoosterActive(BoosterType type) const override { return type == BoosterType::INVINCIBLE_SHIELD; }
  void Awake() override { InterfaceSlot<IBoosterQuery>::Fill(this); }
  void OnDestroy() override { InterfaceSlot<IBoosterQuery>::Clear(this); }
};


constexpr float kLanes[] = {1.5f, 3.0f, 4.5f};

// The enemies of the level. Bombers blow themselves up on the shield; each
// enemy gone is sent in again from the spawn line through the pools, as a
// wave would, so the crowd stays whole and some of it always walks.
class Crowd {
 public:
  // kinds: the pool keys, one per enemy kind, sent in by turns.
  Crowd(GameController& game, Tavrin::Cistern::PoolersManager& pools, std::vector<std::string> kinds)
      : m_game(game), m_pools(pools), m_kinds(std::move(kinds)) {}

  void Spawn(int index, Vec3 at) {
    m_keys.push_back(m_kinds[static_cast<size_t>(index) % m_kinds.size()]);
    m_enemies.emplace_back();
    SendIn(m_enemies.size() - 1, at);
  }
  void ReplaceTheGone() {
    for (size_t i = 0; i < m_enemies.size(); ++i) {
      const Enemy* enemy = m_enemies[i].Get();
      if (enemy && enemy->isActiveAndEnabled()) continue;
      ++m_respawns;
      SendIn(i, {6.0f + Random::Range(-0.3f, 0.3f), kLanes[i % 3] + Random::Range(-0.8f, 0.8f), 0});
    }
  }
  int Alive() const {
    int n = 0;
    for (const auto& e : m_enemies) n += e && e->isActiveAndEnabled();
    return n;
  }
  int Walking() const {
    int n = 0;
    for (const auto& e : m_enemies) n += e && e->isActiveAndEnabled() && e->state() == EnemyState::Walk;
    return n;
  }
  long respawns() const { return m_respawns; }

 private:
  void SendIn(size_t i, Vec3 at) {
    SceneObject* o = m_pools.Spawn(Tavrin::Cistern::PoolerTarget::NONE, m_keys[i], at);
    m_game.SpawnEnemy(o);
    m_enemies[i] = o ? o->GetComponent<Enemy>() : nullptr;
  }

  GameController& m_game;
  Tavrin::Cistern::PoolersManager& m_pools;
  std::vector<std::string> m_kinds;
  std::vector<std::string> m_keys;
  std::vector<Ref<Enemy>> m_enemies;
  long m_respawns = 0;
};

// More shooting points beside the gun's own, spread across its lane: a gun
// fires a burst's shots at least 0.08 s apart, too slowly for 16 units to keep
// about 500 bullets in flight through one point each.
void AddBarrels(GunController& gun, int barrels) {
  SceneObject* muzzle = gun.shootingPoints.front().Get();
  for (int b = 1; b < barrels; ++b) {
    SceneObject* point = SceneObject::Create("ShootingPoint", &muzzle->transform());
    point->transform().SetLocalPosition({0, kBarrelSpan * (static_cast<float>(b) / static_cast<float>(barrels - 1) - 0.5f), 0});
    gun.shootingPoints.emplace_back(point);
  }
}

// Units on battle slots of the bench's own, in turns down the lanes and a
// little apart in height, so that their shots cover each lane's crowd.
bool PlaceUnits(int count, int barrels, GunShopSO& guns) {
  for (int i = 0; i < count; ++i) {
    const std::string_view id = kGuns[static_cast<size_t>(i) % std::size(kGuns)];
    const auto gun = std::find_if(guns.gunStats.begin(), guns.gunStats.end(), [&](const GunStatSO& s) { return s.id == id; });
    if (gun == guns.gunStats.end()) {
      std::fprintf(stderr, "bench_stress_level: no gun %.*s in the list\n", static_cast<int>(id.size()), id.data());
      return false;
    }
    gun->UpgradeToMax({});
    SceneObject* slot = SceneObject::Create("Battle Slot");
    const int rank = i / 3;
    slot->transform().SetPosition({-5.2f + 0.25f * static_cast<float>(rank), kLanes[i % 3] - 0.4f + 0.16f * static_cast<float>(rank), 0});
    Node* node = slot->AddComponent<Node>();
    node->state = NodeState::Empty;
    node->CreateItem(static_cast<int>(gun - guns.gunStats.begin()), gun->poolKey);
    if (!node->CurNodeItem()) {
      std::fprintf(stderr, "bench_stress_level: no unit from pool %s\n", gun->poolKey.c_str());
      return false;
    }
    AddBarrels(*node->CurNodeItem()->ChickenCtr()->gun(), barrels);
  }
  return true;
}

// Charges the time from the start of one stage of a frame to the start of the
// next to the first.
class StageClock : public FrameProbe {
 public:
  void Entered(FrameStage stage) override {
    const auto now = Clock::now();
    if (m_inFrame) m_spent[static_cast<size_t>(m_current)] += now - m_since;
    m_inFrame = stage != FrameStage::Done;
    m_current = stage;
    m_since = now;
  }
  // "  by stage (...): Input 1.2, FixedUpdate 3.4, ... us per frame; all but Render: 5.6 us"
  void Print(int frames) const {
    std::printf("  by stage, from a round of %d frames of its own:", frames);
    double beside = 0;
    for (int s = 0; s < kFrameStageCount; ++s) {
      const double micros = Micros(m_spent[static_cast<size_t>(s)]) / frames;
      if (static_cast<FrameStage>(s) != FrameStage::Render) beside += micros;
      std::printf("%s %s %.1f", s ? "," : "", EnumName(static_cast<FrameStage>(s)).c_str(), micros);
    }
    std::printf(" us per frame; all but Render: %.1f us\n", beside);
  }

 private:
  std::array<Clock::duration, kFrameStageCount> m_spent{};
  FrameStage m_current = FrameStage::Input;
  Clock::time_point m_since;
  bool m_inFrame = false;
};

// Out of line, so that callgrind can count them alone:
//   valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*' build/release/bench_stress_level
[[gnu::noinline]] void MeasuredFrame(Application& app, Crowd& crowd) {
  app.Tick(kFrame);
  crowd.ReplaceTheGone();
}
[[gnu::noinline]] void MeasuredPhysicsStep(Physics2D& physics) { physics.OnPhysicsStep(Time::kFixedDeltaTime); }
[[gnu::noinline]] void MeasuredDrawing(HeadlessServices& services) { services.render.DrawFrame(services.renderer); }

}  // namespace
}  // namespace Tavrin::Bench::StressLevel

int main(int argc, char** argv) {
  using namespace Tavrin::Bench::StressLevel;
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  auto catalogue = Tavrin::Bench::LoadBenchCatalogue("bench_stress_level");
  if (!catalogue) return 1;
  int result = 0;
  {
    Tavrin::Bench::GameplayBench bench;
    Application& app = bench.app;
    Physics2D& physics = bench.physics;
    Tavrin::Bench::HeadlessServices services(app);
    GameController* game = bench.Start(*catalogue, "bench_stress_level");
    if (!game) return 1;
    auto* pools = Tavrin::Cistern::PoolersManager::Ins();
    if (!game->CurShield()) {
      std::fprintf(stderr, "bench_stress_level: the gameplay scene has no shield\n");
      return 1;
    }
    SceneObject::Create("Invincible Shield")->AddComponent<InvincibleShield>();
    Tavrin::ActionEventDispatcher::ActionManagerExtension::PostActionEvent(
        nullptr, Tavrin::ActionEventDispatcher::GameplayAction::SKILL_BOOSTER_UPDATE);
    game->CancelInvoke();  // no wave: the bench places the crowd itself
    // Spread from the shield to well past the spawn line at first.
    std::vector<std::string> kinds;
    for (const auto& stat : catalogue->enemyStats.enemyStats) kinds.push_back(stat.id);
    Crowd crowd(*game, *pools, kinds);
    for (int i = 0; i < options.enemies; ++i) {
      const float x = -0.5f + 24.0f * static_cast<float>(i) / static_cast<float>(options.enemies);
      crowd.Spawn(i, {x, kLanes[i % 3] + Random::Range(-0.6f, 0.6f), 0});
    }
    if (!PlaceUnits(options.units, options.barrels, catalogue->gunShop)) return 1;
    // Until every enemy has reached the shield once and the pools, routine
    // frames and lists have grown to what the crowd needs.
    for (int i = 0; i < options.warmUp; ++i) MeasuredFrame(app, crowd);

    // Reserved, so that the bench's own lists add nothing to the count.
    std::vector<double> frameMicros, physicsMicros, drawingMicros;
    std::vector<uint64_t> allocations;
    frameMicros.reserve(static_cast<size_t>(options.rounds));
    physicsMicros.reserve(static_cast<size_t>(options.rounds));
    drawingMicros.reserve(static_cast<size_t>(options.rounds));
    allocations.reserve(static_cast<size_t>(options.rounds));
    int walking = 0;
    long inFlight = 0;
    const long respawnsBefore = crowd.respawns();
    for (int round = 0; round < options.rounds; ++round) {
      const uint64_t before = Tavrin::Bench::AllocationCount();
      const auto t0 = Clock::now();
      for (int i = 0; i < options.frames; ++i) MeasuredFrame(app, crowd);
      frameMicros.push_back(Micros(Clock::now() - t0) / options.frames);
      allocations.push_back(Tavrin::Bench::AllocationCount() - before);
      walking += crowd.Walking();
      inFlight += Tavrin::Bench::BulletsInFlight(*pools);
    }
    const int alive = crowd.Alive();
    // An enemy pushed through to the battle wall ends the level; frames after that measure no fight.
    const bool playing = GameController::IsPlaying();
    const long respawns = crowd.respawns() - respawnsBefore;
    const float shieldLeft = game->CurShield()->DurabilityRemainingRate();
    StageClock stages;
    app.SetProbe(&stages);
    for (int i = 0; i < options.frames; ++i) MeasuredFrame(app, crowd);
    app.SetProbe(nullptr);
    for (int round = 0; round < options.rounds; ++round) {
      const auto t0 = Clock::now();
      for (int i = 0; i < options.frames; ++i) MeasuredPhysicsStep(physics);
      physicsMicros.push_back(Micros(Clock::now() - t0) / options.frames);
    }
    for (int round = 0; round < options.rounds; ++round) {
      const auto t0 = Clock::now();
      for (int i = 0; i < options.frames; ++i) MeasuredDrawing(services);
      drawingMicros.push_back(Micros(Clock::now() - t0) / options.frames);
    }
    const double frame = Median(frameMicros);
    const double step = Median(physicsMicros);
    const double drawing = Median(drawingMicros);
    // A 60 Hz frame runs 50/60 fixed steps on average.
    const double physicsPerFrame = step * (1.0 / 60.0) / Time::kFixedDeltaTime;
    const double seconds = static_cast<double>(options.rounds) * options.frames * kFrame;
    std::printf("bench_stress_level: %d enemies of five kinds alive, about %d walking and the others at the shield "
                "or under fire; %d units firing, about %ld bullets in flight; %.0f enemies a second killed or "
                "blown up and sent in again; the shield invincible, at %.0f%%; the level %s\n",
                alive, walking / options.rounds, options.units, inFlight / options.rounds,
                static_cast<double>(respawns) / seconds, shieldLeft * 100,
                playing ? "still playing" : "OVER: an enemy reached the battle wall");
    std::printf("  frame (update + physics + drawing): %.1f us, median of %d rounds of %d frames\n", frame,
                options.rounds, options.frames);
    std::printf("  drawing alone, same scene (%d sprites drawn, %d culled): %.1f us, so %.1f us without it\n",
                services.render.lastFrame().spritesDrawn, services.render.lastFrame().spritesCulled, drawing,
                frame - drawing);
    Tavrin::Bench::PrintLiveSpritesByKind();
    std::printf("  physics step alone, same bodies: %.1f us per step, %.1f us per 60 Hz frame\n", step,
                physicsPerFrame);
    std::printf("  frame / physics alone: %.1f\n", frame / physicsPerFrame);
    Tavrin::Bench::PrintAllocations(allocations, options.frames);
    stages.Print(options.frames);
    if (!playing || alive < options.enemies || (options.units > 0 && inFlight == 0)) result = 1;
  }
  PlayerPrefs::SetStore(nullptr);
  return result;
}
