/*
 * Plays wave controllers over two pools of probe enemies, stepping frames by hand, and checks what
 * spawns, when, and how the controller's flags and events follow. The small builders make spawners
 * and waves, Make turns them into a controller whose spawn event fills spawned and spawnTimes, and
 * Start begins a wave and sets the zero of those times. Tests finish a wave by deactivating or
 * destroying its enemies and then stepping past the controller's half-second check. A frame lasts
 * 1/60 s, which the frame counts and time tolerances rely on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "pooling/PoolersManager.h"
#include "support/EngineFixture.h"
#include "support/PoolTables.h"
#include "waves/Onrush_WaveController.h"

namespace Tavrin::Onrush {
namespace {

using Engine::SceneObject;
using Engine::Vec3;

Onrush_Spawner Single(std::string key) {
  Onrush_Spawner s;
  s.type = Onrush_SpawnerType::SINGLE;
  s.enemyPoolKey = std::move(key);
  return s;
}
// The wait follows each enemy, the last one too: three enemies at 0.5 s spawn at 0, 0.5 and 1.0 s,
// and the next spawner begins at 1.5 s.
Onrush_Spawner Bundle(std::string key, int count, float wait) {
  Onrush_Spawner s;
  s.type = Onrush_SpawnerType::BUNDLE;
  s.enemyPoolKey = std::move(key);
  s.totalEnemy = count;
  s.timeSpawn = wait;
  return s;
}
Onrush_Spawner Delay(float wait) {
  Onrush_Spawner s;
  s.type = Onrush_SpawnerType::DELAY;
  s.timeSpawn = wait;
  return s;
}
Onrush_Wave Wave(std::vector<Onrush_Spawner> spawners) {
  Onrush_Wave wave;
  wave.spawners = std::move(spawners);
  return wave;
}

// The "enemies" are probe copies of two pools.
class WaveTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The state is static and outlives a controller; some tests leave it at PAUSING or FINISHED,
    // so each test sets it anew.
    Onrush_WaveController::state = Onrush_State::RUNNING;
    Testing::RegisterProbePrefab();
    Cistern::PoolersManager::Create(
        Testing::Table({Testing::Pooler({Testing::ProbePool("grunt", 4), Testing::ProbePool("scout", 4)})}));
  }

  // Create returns the existing controller while there is one, so a test that calls this again
  // must first destroy the old one and step a frame. The null check is an EXPECT because a failed
  // ASSERT returns without a value, which does not compile in a function that returns a reference.
  Onrush_WaveController& Make(std::vector<Onrush_Wave> waves) {
    Onrush_WaveControllerTemplate from;
    from.waves = std::move(waves);
    controller = Onrush_WaveController::Create(from);
    EXPECT_NE(controller, nullptr);
    controller->OnEnemySpawned.Add([this](SceneObject* enemy) {
      spawned.push_back(enemy);
      spawnTimes.push_back(Engine::Time::time() - startedAt);
    });
    return *controller;
  }
  void Start() {
    // This must come before StartWave, which can spawn enemies before it returns; the listener
    // subtracts startedAt for those too.
    startedAt = Engine::Time::time();
    controller->StartWave();
  }
  // spawned holds the enemies of earlier waves as well, so this must not be called once one of
  // them has been destroyed.
  void KillAll() {
    for (SceneObject* enemy : spawned) enemy->SetActive(false);
  }
  static std::string KeyOf(const SceneObject* enemy) { return enemy->GetComponent<Cistern::Pooler>()->id; }

  Onrush_WaveController* controller = nullptr;
  std::vector<SceneObject*> spawned;
  std::vector<double> spawnTimes;  // seconds after StartWave
  double startedAt = 0;
};

// Accepts a time from the expected one up to one frame later: for 1.0 the middle is 1.00833 and
// the margin 0.00833, so 1.0 to about 1.01667 passes. The size check comes first because the loop
// indexes both lists.
void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  // A wait ends in the first frame at or after its time.
  for (size_t i = 0; i < actual.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i] + 1.0 / 120, 1.0 / 120 + 1e-6) << "spawn " << i;
}

TEST_F(WaveTest, EachSpawnerTypeKeepsItsTiming) {
  Onrush_WaveController& waves = Make({Wave({Single("grunt"), Delay(1), Bundle("scout", 3, 0.5f), Single("grunt")})});
  bool allSpawned = false;
  waves.OnAllSpawnFinished.Add([&] { allSpawned = true; });
  Start();
  // The total is known at the start, before the later spawners have run: 1 + 0 + 3 + 1, as a delay
  // adds no enemy.
  EXPECT_EQ(waves.CurrentWave()->totalEnemy, 5);
  EXPECT_EQ(waves.CurrentWave()->enemyKilled, 0);
  EXPECT_TRUE(waves.CurrentlyInWave());
  // The last spawn is due at 2.5 s, so the two steps stop at 2.4 s and 2.6 s, on either side of
  // it.
  StepSeconds(2.4);
  EXPECT_FALSE(allSpawned);
  StepSeconds(0.2);
  EXPECT_TRUE(allSpawned);
  EXPECT_TRUE(waves.AllEnemiesSpawned());
  // SINGLE at once; DELAY 1 s; the bundle's three, 0.5 s after each; then the SINGLE.
  ExpectTimes(spawnTimes, {0, 1.0, 1.5, 2.0, 2.5});
  std::vector<std::string> keys;
  for (const SceneObject* enemy : spawned) keys.push_back(KeyOf(enemy));
  EXPECT_EQ(keys, (std::vector<std::string>{"grunt", "scout", "scout", "scout", "grunt"}));
  EXPECT_EQ(waves.EnemiesRemaining(), 5);
}

TEST_F(WaveTest, WhilePausedBundlesPollButSinglesAndDelaysGoOn) {
  Onrush_WaveController& waves = Make({Wave({Bundle("scout", 2, 0.2f), Delay(1), Single("grunt")})});
  Start();
  // The first scout has already spawned inside Start; the pause catches the bundle in its first
  // wait.
  waves.PauseWave();
  StepSeconds(1.0);
  EXPECT_EQ(spawned.size(), 1u) << "the second of the bundle waits for play";
  waves.ResumeWave();
  StepSeconds(0.3);
  // Play ran from 1.0 to 1.3 s, just long enough for the poll at 1.2 s to release the second
  // scout. The bundle's closing wait then ends at 1.4 s and the delay at 2.4 s, both under this
  // new pause.
  waves.PauseWave();
  StepSeconds(2.0);
  // Polled at 0.2 + 0.5 + 0.5 = 1.2 s; then 0.2 s and the 1 s delay, paused throughout.
  ExpectTimes(spawnTimes, {0, 1.2, 2.4});
  EXPECT_EQ(Onrush_WaveController::state, Onrush_State::PAUSING);
}

TEST_F(WaveTest, AWaveOfSinglesSpawnsInOneFrameAndItsCheckStartsThen) {
  // The second wave only waits, so the count of remaining enemies can be read as 0 at the end; a
  // spawning wave would start at once and fill the list again.
  Onrush_WaveController& waves = Make({Wave({Single("grunt"), Single("scout"), Single("grunt")}), Wave({Delay(5)})});
  Start();
  EXPECT_EQ(spawned.size(), 3u);
  EXPECT_TRUE(waves.AllEnemiesSpawned());
  KillAll();
  // The check looks 0.5 s after it started: 30 frames.
  Step(29);
  EXPECT_EQ(waves.LastCompletedWave(), -1);
  Step(1);
  EXPECT_EQ(waves.LastCompletedWave(), 0);
  EXPECT_EQ(waves.EnemiesRemaining(), 0);
}

TEST_F(WaveTest, TheCheckWaitsForEveryEnemyToBeGone) {
  Onrush_WaveController& waves = Make({Wave({Single("grunt"), Single("scout")}), Wave({Single("grunt")})});
  Start();
  spawned[0]->SetActive(false);
  // Checks fall at 0.5 and 1.0 s, and both find the second enemy still active. The next, at 1.5 s,
  // lies within the later step.
  StepSeconds(1.1);
  EXPECT_EQ(waves.EnemiesRemaining(), 1) << "the inactive one is dropped, the wave goes on";
  EXPECT_EQ(waves.CurrentWaveIndex(), 0);
  Engine::Destroy(spawned[1]);
  StepSeconds(0.5);
  EXPECT_EQ(waves.CurrentWaveIndex(), 1) << "a destroyed enemy is gone as well";
  EXPECT_EQ(spawned.size(), 3u) << "the next wave started at once";
}

TEST_F(WaveTest, KillsCountOnTheWaveRecordAndNotAfterTheLastWave) {
  Onrush_WaveController& waves = Make({Wave({Single("grunt"), Single("grunt")})});
  EXPECT_EQ(waves.WaveProgress(), 0) << "before the first wave";
  Start();
  // Kills are reported separately from enemies going inactive: both are still active here, and one
  // kill of two gives 0.5. KillAll below ends the wave without adding to the count.
  waves.AddEnemyKilled(1);
  EXPECT_FLOAT_EQ(waves.WaveProgress(), 0.5f);
  waves.AddEnemyKilled(1);
  KillAll();
  StepSeconds(0.6);
  EXPECT_EQ(waves.WaveRemaining(), 0);
  waves.AddEnemyKilled(1);
  EXPECT_EQ(waves.waves[0].enemyKilled, 2);
  EXPECT_FLOAT_EQ(waves.WaveProgress(), 1);
}

TEST_F(WaveTest, EndWaveRunsInItsOrder) {
  Onrush_WaveController& waves = Make({Wave({Single("grunt")}), Wave({Single("scout")})});
  std::vector<std::string> seen;
  // Each entry is taken inside the handler, so the expected list also fixes when the values
  // change: the index has moved on before OnWaveHasFinished, while inWave and state change between
  // that event and OnFinalWaveFinished.
  auto note = [&](const char* what) {
    seen.push_back(std::string(what) + " index=" + std::to_string(waves.CurrentWaveIndex()) +
                   " last=" + std::to_string(waves.LastCompletedWave()) + " inWave=" +
                   std::to_string(waves.CurrentlyInWave()) + " state=" + Engine::EnumName(Onrush_WaveController::state));
  };
  waves.OnWaveStarts.Add([&] { note("starts"); });
  waves.OnWaveHasFinished.Add([&] { note("finished"); });
  waves.OnFinalWaveFinished.Add([&] { note("final"); });
  Start();
  KillAll();
  StepSeconds(0.6);
  KillAll();
  StepSeconds(0.6);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "starts index=0 last=-1 inWave=1 state=RUNNING",
                      "finished index=1 last=0 inWave=1 state=RUNNING",
                      "starts index=1 last=0 inWave=1 state=RUNNING",
                      "finished index=2 last=1 inWave=1 state=RUNNING",
                      "final index=2 last=1 inWave=0 state=FINISHED",
                  }));
  Start();
  EXPECT_EQ(seen.size(), 5u) << "nothing to start after the last wave";
}

TEST_F(WaveTest, ResetDeactivatesTheSpawnedAndStopsSpawning) {
  Onrush_WaveController& waves = Make({Wave({Bundle("grunt", 3, 1)}), Wave({Single("grunt")})});
  Start();
  // The bundle spawns at 0 and 1.0 s; its third enemy would come at 2.0 s, within the 3 s stepped
  // after the reset.
  StepSeconds(1.1);
  ASSERT_EQ(spawned.size(), 2u);
  waves.ResetCurrentWave();
  for (const SceneObject* enemy : spawned) EXPECT_FALSE(enemy->activeSelf());
  EXPECT_EQ(waves.CurrentWaveIndex(), 0);
  EXPECT_EQ(waves.EnemiesRemaining(), 2) << "the list keeps them until a check drops them";
  EXPECT_TRUE(waves.CurrentlyInWave()) << "the flags are left as they were";
  StepSeconds(3);
  EXPECT_EQ(spawned.size(), 2u);

  Start();
  // The two from before the reset plus the first of the replayed bundle.
  EXPECT_EQ(spawned.size(), 3u) << "the first wave again";
}

TEST_F(WaveTest, StartingAWaveStopsTheRoutinesAlreadyRunning) {
  Onrush_WaveController& waves = Make({Wave({Bundle("grunt", 3, 0.5f)})});
  Start();
  StepSeconds(0.3);
  // Called directly instead of through Start, so that startedAt stays and the times below count
  // from the first start. Had the first bundle kept running, it would have added spawns at 0.5 and
  // 1.0 s.
  waves.StartWave();  // again, as a replay in the level's first second does
  EXPECT_EQ(app->routines().RunningCount(), 1u);
  StepSeconds(3);
  // One from the first start, then the whole bundle once, from the second.
  ExpectTimes(spawnTimes, {0, 0.3, 0.8, 1.3});
  // The replay counts its enemies afresh and does not add to the earlier total, which would give
  // 6.
  EXPECT_EQ(waves.CurrentWave()->totalEnemy, 3);
}

TEST_F(WaveTest, AWaveThatSpawnsNoEnemyEndsWhenItsSpawnersFinish) {
  // With no enemy to kill, a wave reads as full progress, while the one whose key matches no pool
  // reads 0. Zero frames means that the wave ends within StartWave itself; the delay of 1 s takes
  // 60.
  struct Case {
    const char* name;
    Onrush_Wave empty;
    int frames;  // after which the wave has ended
    float progress;
  };
  const Case cases[] = {
      {"OnlyADelay", Wave({Delay(1)}), 60, 1},
      {"ABundleOfNone", Wave({Bundle("grunt", 0, 1)}), 0, 1},
      {"NoSpawnerAtAll", Wave({}), 0, 1},
      {"AnEnemyNoPoolCanSupply", Wave({Single("nobody")}), 0, 0},
  };
  for (const Case& c : cases) {
    Engine::LogCapture log(Engine::LogLevel::Warning);
    spawned.clear();
    Onrush_WaveController& waves = Make({c.empty, Wave({Single("grunt")})});
    int finished = 0;
    std::vector<float> progress;  // as each wave starts
    waves.OnWaveHasFinished.Add([&] { ++finished; });
    waves.OnWaveStarts.Add([&] { progress.push_back(waves.WaveProgress()); });
    Start();
    // The next wave's start adds a second entry, so the first belongs to the wave under test.
    ASSERT_FALSE(progress.empty()) << c.name;
    EXPECT_FLOAT_EQ(progress[0], c.progress) << c.name;
    if (c.frames > 0) {
      // Stopping one frame short shows that the wave does not end early; the single step after it
      // must end it.
      Step(c.frames - 1);
      EXPECT_EQ(finished, 0) << c.name;
      Step();
    }
    EXPECT_EQ(finished, 1) << c.name;
    EXPECT_EQ(waves.CurrentWaveIndex(), 1) << c.name;
    EXPECT_EQ(spawned.size(), 1u) << c.name << ": the next wave began";
    // The destruction needs the following step to take effect; otherwise Make would get this
    // controller back in the next case.
    Engine::Destroy(&waves.gameObject());
    Step();
  }
}

TEST_F(WaveTest, SpawnsDrawPointXYZThenEnemyInThatOrder) {
  struct Case {
    const char* name;
    bool atTransform;
    int points;
  };
  const Case cases[] = {
      {"AtAPoint", true, 3},
      {"AtTheFixedPositionStillDrawsAPoint", false, 3},
      {"NoPointsAroundTheOrigin", true, 0},
      {"NoPointsAtTheFixedPosition", false, 0},
  };
  const Vec3 points[] = {{6, 1.5f, 0}, {6, 3, 0}, {6, 4.5f, 0}};
  const Vec3 fixed{2, -1, 0.25f};
  const Vec3 spread{0.3f, 0.8f, 0.1f};
  Onrush_Spawner drawn = Single("");
  drawn.randomEnemy = true;
  // The weights 1 and 2 add up to totalWeight, which is filled in by hand.
  drawn.enemySet.enemies = {{"grunt", 1}, {"scout", 2}};
  drawn.enemySet.totalWeight = 3;
  for (const Case& c : cases) {
    spawned.clear();
    Onrush_WaveController& waves = Make({Wave(std::vector<Onrush_Spawner>(8, drawn))});
    waves.spawnAtTransform = c.atTransform;
    waves.spawnPosition = fixed;
    waves.randomSpawnPos = spread;
    for (int p = 0; p < c.points; ++p) {
      SceneObject* point = SceneObject::Create("Spawn Point");
      point->transform().SetPosition(points[p]);
      waves.spawnTransforms.emplace_back(point);
    }
    // The same seed is set twice: the first sequence feeds the controller, the second is replayed
    // below to predict each spawn. Seeding comes after the setup so that nothing there can use up
    // numbers, and all eight singles spawn inside Start, with no frame in between.
    Engine::Random::InitState(99);
    Start();
    Engine::Random::InitState(99);
    ASSERT_EQ(spawned.size(), 8u) << c.name;
    for (size_t i = 0; i < spawned.size(); ++i) {
      // A point is drawn even when the fixed position then replaces it, but no number is drawn
      // when there are no points. One draw more or less would shift every value after it, so the
      // prediction has to follow the same order.
      Vec3 base = c.points > 0 ? points[Engine::Random::Range(0, c.points)] : Vec3{};
      if (!c.atTransform) base = fixed;
      const float x = base.x + Engine::Random::Range(-spread.x, spread.x);
      const float y = base.y + Engine::Random::Range(-spread.y, spread.y);
      const float z = base.z + Engine::Random::Range(-spread.z, spread.z);
      const std::string key = drawn.enemySet.GetEnemy();
      EXPECT_EQ(spawned[i]->transform().position(), (Vec3{x, y, z})) << c.name << " spawn " << i;
      EXPECT_EQ(KeyOf(spawned[i]), key) << c.name << " spawn " << i;
      const Vec3 offset = spawned[i]->transform().position() - base;
      EXPECT_LE(std::abs(offset.x), spread.x);
      EXPECT_LE(std::abs(offset.y), spread.y);
    }
    // Deactivates this case's enemies before its controller goes.
    waves.ResetCurrentWave();
    Engine::Destroy(&waves.gameObject());
    Step();
  }
}

TEST_F(WaveTest, ASpawnPointThatIsGoneSpawnsAroundTheOrigin) {
  Onrush_WaveController& waves = Make({Wave({Single("grunt")})});
  waves.spawnAtTransform = true;
  SceneObject* point = SceneObject::Create("Spawn Point");
  point->transform().SetPosition({6, 3, 0});
  waves.spawnTransforms.emplace_back(point);
  // After the step the point is gone while spawnTransforms still has its entry, so the list is not
  // empty when the wave starts.
  Engine::Destroy(point);
  Step();
  Start();
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0]->transform().position(), Vec3{});
}

TEST_F(WaveTest, WithoutAPoolManagerNothingIsSpawned) {
  Onrush_WaveController& waves = Make({Wave({Single("grunt")})});
  // The manager goes after the controller was made, so its absence is met at the spawn and not at
  // creation.
  Engine::Destroy(&Cistern::PoolersManager::Ins()->gameObject());
  Step();
  Engine::LogCapture log(Engine::LogLevel::Warning);
  Start();
  EXPECT_TRUE(spawned.empty());
  EXPECT_TRUE(log.Contains("Onrush_WaveController: no pool manager, so no grunt spawned"));
  // The only wave is over at once, which moves the index from 0 to 1.
  EXPECT_EQ(waves.CurrentWaveIndex(), 1) << "nothing to wait for";
}

TEST_F(WaveTest, TheControllerIsMadeFromACopyOfTheTemplateAtTheOrigin) {
  Onrush_WaveControllerTemplate from;
  from.waves = {Wave({Single("grunt")})};
  from.spawnPosition = {1, 2, 3};
  from.randomSpawnPos = {0.5f, 0, 0};
  Onrush_WaveController* made = Onrush_WaveController::Create(from);
  ASSERT_NE(made, nullptr);
  // spawnPosition is kept as a setting for spawns and does not place the controller.
  EXPECT_EQ(made->transform().position(), Vec3{});
  EXPECT_EQ(made->spawnPosition, (Vec3{1, 2, 3}));
  EXPECT_EQ(made->randomSpawnPos, (Vec3{0.5f, 0, 0}));
  EXPECT_NE(made->gameObject().sceneHandle(), Engine::kKeptSceneHandle);
  // Starting writes totalEnemy into the wave record, so a record shared with the template would
  // show a 1 there too.
  made->StartWave();
  EXPECT_EQ(made->waves[0].totalEnemy, 1);
  EXPECT_EQ(from.waves[0].totalEnemy, 0) << "the template itself is not played";
  EXPECT_EQ(Onrush_WaveController::Create(from), made) << "a second gives way to the first";
}

}  // namespace
}  // namespace Tavrin::Onrush
