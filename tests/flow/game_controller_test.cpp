/*
 * Plays short levels of two waves, 2 enemies and then 3, under a GameController with its event
 * bus, player record, pools and a shield in place. SetUp builds the managers and lets them start;
 * StartLevel then adds the level's scene, after which a test moves game time on by steps and kills
 * enemies or breaks the shield. Results are read from counters fed by bus events, from the player
 * record and from the number of writes that reached the preference store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/enemies/Actor.h"
#include "combat/shield/Shield.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "data/stats/ShieldStatSO.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "flow/GameController.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "pooling/PoolersManager.h"
#include "support/EngineFixture.h"
#include "support/FaultyStore.h"
#include "support/PoolTables.h"
#include "waves/Onrush_WaveController.h"

namespace Tavrin::Plumeward {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::EnemyAction;
using ActionEventDispatcher::EventHandler;
using ActionEventDispatcher::GameplayAction;
using Engine::SceneObject;
using Engine::Vec3;
using Onrush::Onrush_Spawner;
using Onrush::Onrush_SpawnerType;
using Onrush::Onrush_Wave;
using Onrush::Onrush_WaveController;
using Onrush::Onrush_WaveControllerTemplate;

constexpr const char* kTestEnemy = "GameControllerTestEnemy";
constexpr Vec3 kSpawnOffset{0, -0.25f, 0};

// An enemy cut down to what the game controller deals with: started by Init,
// and killed the way a real one dies (DIE, then back to its pool).
class TestEnemy : public Actor {
 public:
  // Counts the starts of this copy, so a test can tell that a spawned enemy was started exactly
  // once.
  int inits = 0;
  void Init(bool isBoss) override {
    Actor::Init(isBoss);
    ++inits;
  }
  void Kill() {
    // DIE goes out while the enemy is still active; only then is the object switched off.
    ActionManagerExtension::PostActionEvent(this, EnemyAction::DIE);
    gameObject().SetActive(false);
  }
};

// Each spawner is of type SINGLE, so the wave brings out as many enemies as it has spawners.
Onrush_Wave Singles(int enemies) {
  Onrush_Wave wave;
  for (int i = 0; i < enemies; ++i) {
    Onrush_Spawner spawner;
    spawner.type = Onrush_SpawnerType::SINGLE;
    spawner.enemyPoolKey = kTestEnemy;
    wave.spawners.push_back(spawner);
  }
  return wave;
}

class GameControllerTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The game state is static, so whatever an earlier test left behind has to go before the level
    // is built.
    GameController::Reset();
    auto owned = std::make_unique<Testing::FaultyStore>(std::make_shared<Engine::MemoryPreferenceStore>());
    // The store is about to be moved into PlayerPrefs, so its address is taken first; tests use it
    // to count writes.
    store = owned.get();
    Engine::PlayerPrefs::SetStore(std::move(owned));
    Engine::PrefabLibrary::Register(kTestEnemy, [](SceneObject& root) {
      root.AddComponent<TestEnemy>()->spawnOffset = kSpawnOffset;
    });
    config.startingCoin = 100;
    // The lower end can be drawn and the upper cannot: a level's bonus is from 10 to 19.
    config.minLevelBonus = 10;
    config.maxLevelBonus = 20;
    Onrush_WaveControllerTemplate level;
    level.waves = {Singles(2), Singles(3)};
    level.randomSpawnPos = {0, 0, 0};
    // Two equal levels, so that completing level 0 has a level 1 to unlock.
    levels.waveControllers = {level, level};
    shieldStat.durability = 100;
    shieldStat.maxLevel = 3;
    shieldStat.repairPrice = 50;
    shieldStat.upgradePrice = 100;

    SceneObject* managers = SceneObject::Create("Managers");
    managers->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    managers->AddComponent<UserDataHandler>();
    auto* catalogue = managers->AddComponent<DataGroup>();
    // The catalogue gets pointers to the fixture's own members, not copies. A test can therefore
    // still change the levels before it calls StartLevel.
    catalogue->gameConfig = &config;
    catalogue->levelManagerData = &levels;
    Cistern::PoolersManager::Create(Testing::Table({Testing::Pooler({Testing::ProbePool(kTestEnemy, 4, kTestEnemy)})}));
    Step();  // the catalogue starts: the first-run record is written
    bus()->RegisterEvent(GameState::Completed, EventHandler::From([this](const Engine::Payload&) { ++completions; }));
    bus()->RegisterEvent(GameplayAction::WAVE_BEGIN,
                         EventHandler::From([this](const Engine::Payload&) { ++waveBegins; }));
  }
  // The bus handlers, the catalogue and the shield all refer to members of this fixture, so the
  // scene is torn down here, while those members still exist.
  void TearDown() override {
    EngineTest::TearDown();
    Engine::PlayerPrefs::SetStore(nullptr);
    GameController::Reset();
  }

  static ActionEventDispatcher::ActionEventDispatcher* bus() {
    return ActionEventDispatcher::ActionEventDispatcher::Ins();
  }
  static UserDataHandler& record() { return *UserDataHandler::Ins(); }

  // The level's scene: three spawn points, a shield (unless told not to) and
  // the controller, which starts with the next frame.
  GameController* StartLevel(bool withShield = true) {
    std::vector<Engine::Ref<SceneObject>> points;
    for (float y : {1.5f, 3.0f, 4.5f}) {
      SceneObject* point = SceneObject::Create("Spawn Point");
      point->transform().SetPosition(Vec3{6, y, 0});
      points.emplace_back(point);
    }
    if (withShield) {
      SceneObject* o = SceneObject::Create("Shield");
      // Kept inactive until the stat is in place, so that nothing run on activation finds the
      // shield without one. The game controller below is handled the same way for its spawn points
      // and shield.
      o->SetActive(false);
      shield = o->AddComponent<Shield>();
      shield->SetShieldStat(&shieldStat);
      o->SetActive(true);
    }
    SceneObject* o = SceneObject::Create("Game Controller");
    o->SetActive(false);
    auto* game = o->AddComponent<GameController>();
    game->m_spawnPoints = std::move(points);
    // Stays null for a level without a shield.
    game->m_curShield = shield;
    o->SetActive(true);
    // The wave controller exists as soon as the object is active. Listening before the first Step
    // means no spawn can be missed. A level without waves has none, hence the check.
    if (Onrush_WaveController* wave = game->CurWave()) {
      wave->OnEnemySpawned.Add([this](SceneObject* enemy) { spawned.push_back(enemy); });
      wave->OnFinalWaveFinished.Add([this] { finalWaveAt = Engine::Time::time(); });
    }
    Step();
    return game;
  }

  // Every spawned enemy still out there dies.
  void KillAll() {
    // Copies that are gone or already switched off are passed over, so no enemy posts DIE twice
    // and the kill count stays true.
    for (const auto& enemy : spawned)
      if (SceneObject* o = enemy.Get(); o && o->activeSelf()) o->GetComponent<TestEnemy>()->Kill();
  }
  // A pooled copy handed out again is listed again: each counts once.
  int ActiveEnemies() const {
    std::set<SceneObject*> active;
    for (const auto& enemy : spawned)
      if (SceneObject* o = enemy.Get(); o && o->activeSelf()) active.insert(o);
    return static_cast<int>(active.size());
  }
  // Steps until `seconds` of game time after the last wave ended.
  void StepUntilAfterLastWave(double seconds) {
    // Before the last wave ends finalWaveAt is -1, and the wait would be measured from a moment
    // that never was. The assertion leaves only this helper; the calling test goes on, marked as
    // failed.
    ASSERT_GE(finalWaveAt, 0) << "the last wave has not ended";
    while (Engine::Time::time() < finalWaveAt + seconds) Step();
  }
  // Plays the level's two waves out by killing each as it comes; the last
  // wave's end is seen within the check's half second.
  void ClearBothWaves() {
    // The first wave comes one second in, so 1.1 is just past it. Each 0.6 after a kill covers the
    // half-second check, which brings out the second wave the first time and ends the last one the
    // second time.
    StepSeconds(1.1);
    KillAll();
    StepSeconds(0.6);
    KillAll();
    StepSeconds(0.6);
  }

  Testing::FaultyStore* store = nullptr;
  GameConfigSO config;
  LevelManagerSO levels;
  ShieldStatSO shieldStat;
  Shield* shield = nullptr;
  // Grows with each spawn and is never trimmed, so its size is the number of spawns so far, not of
  // living enemies.
  std::vector<Engine::Ref<SceneObject>> spawned;
  int completions = 0;
  int waveBegins = 0;
  double finalWaveAt = -1;
};

TEST_F(GameControllerTest, TheFirstWaveStartsOneSecondInAndSpawnsAtTheSpawnPointsPlusTheOffset) {
  GameController* game = StartLevel();
  EXPECT_TRUE(GameController::IsPlaying());
  EXPECT_GE(game->LevelCoinBonus(), 10);
  EXPECT_LT(game->LevelCoinBonus(), 20);
  StepSeconds(0.9);
  EXPECT_EQ(waveBegins, 0);
  // The two steps bracket the one-second mark: nothing at 0.9, the wave at 1.1.
  StepSeconds(0.2);
  EXPECT_EQ(waveBegins, 1);
  ASSERT_EQ(spawned.size(), 2u);
  for (const auto& enemy : spawned) {
    EXPECT_EQ(enemy->GetComponent<TestEnemy>()->inits, 1);
    const Vec3 at = enemy->transform().position();
    EXPECT_FLOAT_EQ(at.x, 6);
    // The points at 1.5, 3 and 4.5 less the offset of 0.25. Which point an enemy gets is left
    // open, and these values are exact in binary, so == is fine here.
    EXPECT_TRUE(at.y == 1.25f || at.y == 2.75f || at.y == 4.25f) << at.y;
  }
}

TEST_F(GameControllerTest, TheWaveHoldsWhileTheStateIsNotPlaying) {
  StartLevel();
  StepSeconds(1.1);
  EXPECT_EQ(Onrush_WaveController::state, Onrush::Onrush_State::RUNNING);
  GameController::ChangeState(GameState::Pausing);
  // The wave takes over the game state during a frame, so a Step has to lie between the change and
  // the check.
  Step();
  EXPECT_EQ(Onrush_WaveController::state, Onrush::Onrush_State::PAUSING);
  GameController::RevertState();
  Step();
  EXPECT_EQ(Onrush_WaveController::state, Onrush::Onrush_State::RUNNING);
}

TEST_F(GameControllerTest, KillsCountIntoTheRunningWaveAndNotAfterTheLastOne) {
  GameController* game = StartLevel();
  StepSeconds(1.1);
  // One of the two enemies of the first wave, hence a count of 1 and a progress of 0.5.
  spawned.front()->GetComponent<TestEnemy>()->Kill();
  EXPECT_EQ(game->CurWave()->CurrentWave()->enemyKilled, 1);
  EXPECT_FLOAT_EQ(game->CurWave()->WaveProgress(), 0.5f);
  ClearBothWaves();
  const Onrush_Wave* last = game->CurWave()->CurrentWave();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->enemyKilled, 3);
  // The event alone is enough to be counted as a kill, with no enemy behind it. The last wave has
  // ended by now, so its count must stay at 3.
  ActionManagerExtension::PostActionEvent(this, EnemyAction::DIE);
  EXPECT_EQ(last->enemyKilled, 3);
}

TEST_F(GameControllerTest, TheLevelCompletesOnceWithOneUnlockAndOneSave) {
  StartLevel();
  // Starting the level may write too, so the count is taken after it and only the difference is
  // compared.
  const int writesBefore = store->writes();
  ClearBothWaves();
  // Measured from the recorded end of the last wave, because the half-second check makes that
  // moment vary. 1.45 and 1.55 close in on the 1.5 second delay from both sides.
  StepUntilAfterLastWave(1.45);
  EXPECT_EQ(completions, 0) << "1.5 s after the last wave";
  StepUntilAfterLastWave(1.55);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(GameController::IsPausing());
  EXPECT_EQ(record().curLevelId, 1);
  EXPECT_TRUE(record().IsLevelUnlocked(1));
  EXPECT_EQ(store->writes() - writesBefore, 1);
  // The call repeats every half second and does nothing more.
  StepSeconds(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(record().curLevelId, 1);
  EXPECT_EQ(store->writes() - writesBefore, 1);
}

TEST_F(GameControllerTest, ALevelLostAsItsLastEnemyFellIsNotCompleted) {
  StartLevel();
  StepSeconds(1.1);
  KillAll();
  StepSeconds(0.6);
  KillAll();
  // Ten times the durability of 100, so one blow breaks the shield and the state is Gameover at
  // once, before the check has seen the last wave end.
  shield->TakeDamage(1000);  // the last blow lands as the last enemy dies
  EXPECT_TRUE(GameController::IsGameover());
  // Long enough for the check and the 1.5 second delay to have run out, so a completion would have
  // shown.
  StepSeconds(3);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(record().curLevelId, 0);
  EXPECT_TRUE(GameController::IsGameover());
}

TEST_F(GameControllerTest, ClaimingTheBonusPaysItTimesTheMultiplierAndSaves) {
  GameController* game = StartLevel();
  const int coins = record().coin;
  const int writes = store->writes();
  // Twice the bonus in a single save; with a bonus of 13 the record gains 26 coins.
  game->ClaimLevelBonus(2);
  EXPECT_EQ(record().coin, coins + 2 * game->LevelCoinBonus());
  EXPECT_EQ(store->writes(), writes + 1);
}

TEST_F(GameControllerTest, ALevelsBonusIsPaidOnceHoweverOftenItIsClaimed) {
  GameController* game = StartLevel();
  const int coins = record().coin;
  EXPECT_TRUE(game->ClaimLevelBonus(1));
  // Taken after the paying claim, whose own write must not count against the two refused ones.
  const int writes = store->writes();
  EXPECT_FALSE(game->ClaimLevelBonus(1));
  EXPECT_FALSE(game->ClaimLevelBonus(2));
  EXPECT_EQ(record().coin, coins + game->LevelCoinBonus());
  EXPECT_EQ(store->writes(), writes) << "a claim that pays nothing writes nothing";
  game->Replay();
  EXPECT_TRUE(game->ClaimLevelBonus(1)) << "a new attempt at the level has its bonus again";
  // The replay keeps the same bonus amount, so two paid claims come to exactly twice that figure.
  EXPECT_EQ(record().coin, coins + 2 * game->LevelCoinBonus());
}

TEST_F(GameControllerTest, ReplayAfterALossResetsWavesShieldAndStateAndKeepsTheBonus) {
  GameController* game = StartLevel();
  const int bonus = game->LevelCoinBonus();
  StepSeconds(1.1);
  KillAll();
  StepSeconds(0.6);  // the second wave is out
  ASSERT_EQ(game->CurWave()->CurrentWaveIndex(), 1);
  shield->TakeDamage(1000);
  ASSERT_TRUE(GameController::IsGameover());
  // The loss leaves the second wave's three enemies standing; it is the replay that has to clear
  // them away.
  ASSERT_EQ(ActiveEnemies(), 3);
  game->Replay();
  EXPECT_TRUE(GameController::IsPlaying());
  // No Step lies between the replay and this check: the first wave comes out within the Replay
  // call, without the one-second wait of a fresh start.
  EXPECT_EQ(ActiveEnemies(), 2) << "the failed attempt's enemies are gone; the first wave is out again";
  EXPECT_EQ(game->CurWave()->CurrentWaveIndex(), 0);
  EXPECT_FLOAT_EQ(shield->DurabilityRemainingRate(), 1);
  EXPECT_EQ(game->LevelCoinBonus(), bonus);
}

// What a replay finds still pending from the attempt it ends.
enum class Pending { CompletionAfterTheLastWave, CompletionRetriesAfterALoss };

class ReplayPendingCompletion : public GameControllerTest, public ::testing::WithParamInterface<Pending> {};

TEST_P(ReplayPendingCompletion, DoesNotCompleteTheReplayedLevel) {
  GameController* game = StartLevel();
  StepSeconds(1.1);
  KillAll();
  StepSeconds(0.6);
  KillAll();
  if (GetParam() == Pending::CompletionRetriesAfterALoss) {
    // All enemies are dead, but the wave's end has not been noticed yet. It is noticed after the
    // loss, during the next 0.6 seconds.
    shield->TakeDamage(1000);
    StepSeconds(0.6);
    StepSeconds(3);  // the player looks at the failed notice for a while
  } else {
    StepSeconds(0.6);  // the last wave ended; the pause dialog's replay comes within 1.5 s
  }
  game->Replay();
  // Nobody kills the replayed wave's enemies, so a completion within these 3 seconds could only
  // come from the attempt before.
  StepSeconds(3);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(record().curLevelId, 0);
  EXPECT_TRUE(GameController::IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplayPendingCompletion,
                         ::testing::Values(Pending::CompletionAfterTheLastWave, Pending::CompletionRetriesAfterALoss),
                         [](const auto& info) {
                           return info.param == Pending::CompletionAfterTheLastWave ? "CompletionAfterTheLastWave"
                                                                                    : "CompletionRetriesAfterALoss";
                         });

TEST_F(GameControllerTest, AReplayInTheFirstSecondStartsTheFirstWaveOnce) {
  GameController* game = StartLevel();
  StepSeconds(0.5);
  game->Replay();
  EXPECT_EQ(waveBegins, 1);
  // Runs past the moment at which the original one-second start was due; if the replay had left it
  // pending, a second wave start and more spawns would be counted.
  StepSeconds(2);
  EXPECT_EQ(waveBegins, 1);
  EXPECT_EQ(spawned.size(), 2u);
  EXPECT_EQ(game->CurWave()->CurrentWaveIndex(), 0);
}

TEST_F(GameControllerTest, ALevelWithoutAShieldPlaysAndReplays) {
  GameController* game = StartLevel(/*withShield=*/false);
  EXPECT_EQ(game->CurShield(), nullptr);
  StepSeconds(1.1);
  game->Replay();
  EXPECT_TRUE(GameController::IsPlaying());
  EXPECT_EQ(ActiveEnemies(), 2);
}

TEST_F(GameControllerTest, ALevelWithoutWavesStartsAndNeverCompletes) {
  // Has to happen before StartLevel, since the controller picks its waves when it is activated.
  levels.waveControllers.clear();
  GameController* game = StartLevel();
  EXPECT_EQ(game->CurWave(), nullptr);
  EXPECT_TRUE(GameController::IsPlaying());
  StepSeconds(5);
  // Only has to get through without a wave controller; the completion count must stay at 0 across
  // both attempts.
  game->Replay();
  EXPECT_EQ(completions, 0);
}

TEST_F(GameControllerTest, TheRecordIsSavedOnEachPauseNotificationAndOnQuit) {
  StartLevel();
  const int writes = store->writes();
  app->SetPaused(true);
  EXPECT_EQ(store->writes(), writes + 1);
  app->SetPaused(false);
  // Coming back from a pause is a notification as well and saves once more, so a pause and return
  // make two writes.
  EXPECT_EQ(store->writes(), writes + 2);
  app->NotifyQuit();
  EXPECT_EQ(store->writes(), writes + 3);
}

TEST_F(GameControllerTest, AGameoverPostedWhilePausedIsForgottenByTheNextRevert) {
  StartLevel();
  GameController::ChangeState(GameState::Pausing);
  // The posted event sets the state without remembering Pausing. The remembered value is still
  // Playing, so the revert goes there and the loss is gone.
  ActionManagerExtension::PostActionEvent(this, GameState::Gameover);
  EXPECT_TRUE(GameController::IsGameover());
  GameController::RevertState();
  EXPECT_TRUE(GameController::IsPlaying());
}

}  // namespace
}  // namespace Tavrin::Plumeward
