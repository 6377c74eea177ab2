/*
 * Plays waves as a chain: StartWave resets the counters and starts Spawning, which walks the
 * spawners and starts CheckingEnd, which waits for the enemy list to empty and calls EndWave,
 * which calls StartWave for the next index. m_run guards the chain: code that has just called
 * listeners compares its saved copy to learn whether its run was stopped meanwhile.
 * m_currentWaveIdx moves on as soon as a wave ends, while m_currentWave stays on the wave last
 * started, whose counters kills and progress use.
 */
#include "waves/Onrush_WaveController.h"

#include <algorithm>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "pooling/PoolersManager.h"

namespace Tavrin::Onrush {
namespace {

// A held bundle looks at the state this often, so it may notice a resume up to half a second late.
constexpr float kPausePoll = 0.5f;
constexpr float kEndCheckInterval = 0.5f;

}  // namespace

Onrush_WaveController* Onrush_WaveController::Create(const Onrush_WaveControllerTemplate& from) {
  // Built from a recipe, so that Awake finds the waves in place.
  Engine::Prefab("Onrush_WaveController", [&from](Engine::SceneObject& root) {
    auto* made = root.AddComponent<Onrush_WaveController>();
    made->waves = from.waves;
    made->spawnPosition = from.spawnPosition;
    made->spawnAtTransform = from.spawnAtTransform;
    made->randomSpawnPos = from.randomSpawnPos;
  }).Instantiate(Engine::Vec3{});
  return Ins();
}

void Onrush_WaveController::Awake() { MakeSingleton(false); }

Onrush_Wave* Onrush_WaveController::CurrentWave() {
  return m_currentWave >= 0 && m_currentWave < WaveCount() ? &waves[static_cast<size_t>(m_currentWave)] : nullptr;
}

float Onrush_WaveController::WaveProgress() const {
  if (m_currentWave < 0 || m_currentWave >= WaveCount()) return 0;
  const Onrush_Wave& wave = waves[static_cast<size_t>(m_currentWave)];
  // Keeps a wave that counts no enemy from dividing by 0. With 12 enemies and 3 killed the result
  // below is 0.25.
  if (wave.totalEnemy == 0) return 1;
  return static_cast<float>(wave.enemyKilled) / static_cast<float>(wave.totalEnemy);
}

// A listener may stop the very routine that is calling it. That routine still runs on to its next
// Stopped check, and the raised number is what makes the check true.
void Onrush_WaveController::StopWaveRoutines() {
  StopAllRoutines();
  ++m_run;
}

void Onrush_WaveController::StartWave() {
  if (m_currentWaveIdx >= WaveCount()) return;
  StopWaveRoutines();
  state = Onrush_State::RUNNING;
  // Done before OnWaveStarts, so its listeners already read this wave's fresh counters.
  UpdateEnemyInfo();
  m_inWave = true;
  // Saved after StopWaveRoutines has raised m_run, or the check below would always end the start,
  // and before the listeners run, or their own stops would go unseen.
  const uint32_t run = m_run;
  OnWaveStarts.Invoke();
  if (Stopped(run)) return;
  m_waveCounter = 0;
  StartRoutine(Spawning());
}

void Onrush_WaveController::UpdateEnemyInfo() {
  if (m_currentWaveIdx < 0 || m_currentWaveIdx >= WaveCount()) return;
  m_currentWave = m_currentWaveIdx;
  Onrush_Wave& wave = waves[static_cast<size_t>(m_currentWave)];
  wave.totalEnemy = wave.CountEnemies();
  wave.enemyKilled = 0;
}

const Onrush_Spawner* Onrush_WaveController::CurrentSpawner() {
  const Onrush_Wave* wave = CurrentWave();
  if (!wave || m_waveCounter < 0 || m_waveCounter >= static_cast<int>(wave->spawners.size())) return nullptr;
  return &wave->spawners[static_cast<size_t>(m_waveCounter)];
}

// The spawner is looked up again after every wait and every call out: a
// listener may have changed the waves.
Engine::Routine Onrush_WaveController::Spawning() {
  const uint32_t run = m_run;
  for (const Onrush_Spawner* spawner; (spawner = CurrentSpawner()); ++m_waveCounter) {
    switch (spawner->type) {
      case Onrush_SpawnerType::SINGLE:
        Spawn(*spawner);
        if (Stopped(run)) co_return;
        break;
      case Onrush_SpawnerType::BUNDLE:
        // The count rises only after a spawn and its wait, so a paused turn uses up no enemy. The
        // wait also follows the last enemy, delaying the next spawner: 3 enemies mean 3 waits.
        for (int count = 0; (spawner = CurrentSpawner()) && count < spawner->totalEnemy;) {
          if (state != Onrush_State::RUNNING) {
            co_await Engine::WaitSeconds{kPausePoll};
            continue;
          }
          Spawn(*spawner);
          if (Stopped(run) || !(spawner = CurrentSpawner())) co_return;
          co_await Engine::WaitSeconds{spawner->GetTimeSpawn()};
          ++count;
        }
        break;
      case Onrush_SpawnerType::DELAY:
        co_await Engine::WaitSeconds{spawner->GetTimeSpawn()};
        break;
    }
  }
  m_allSpawnFinished = true;
  OnAllSpawnFinished.Invoke();
  if (Stopped(run)) co_return;
  StartRoutine(CheckingEnd());
}

Engine::Routine Onrush_WaveController::CheckingEnd() {
  // Nothing was spawned, so nothing can be seen gone: the wave ends now.
  if (enemyRemainings.empty()) {
    // EndWave stops the wave's routines, this one included, and may have started the next wave, so
    // no work may follow it here.
    EndWave();
    co_return;
  }
  do {
    co_await Engine::WaitSeconds{kEndCheckInterval};
    // An enemy leaves the list when its object is gone or inactive. EnemiesRemaining can therefore
    // lag behind the scene until the next check.
    std::erase_if(enemyRemainings, [](const Engine::Ref<Engine::SceneObject>& enemy) {
      return !enemy || !enemy->activeInHierarchy();
    });
  } while (!enemyRemainings.empty());
  EndWave();
}

void Onrush_WaveController::EndWave() {
  StopWaveRoutines();
  // Both indexes change before the listeners run: when wave index 1 ends, they read 1 as last
  // completed and 2 as current.
  m_lastCompleted = m_currentWaveIdx;
  ++m_currentWaveIdx;
  OnWaveHasFinished.Invoke();
  m_inWave = false;
  m_allSpawnFinished = false;
  StartWave();
  // After the last of 5 waves the index is 5, so the StartWave call above did nothing. The state
  // is set first, so listeners of the final event read FINISHED.
  if (m_currentWaveIdx == WaveCount()) {
    state = Onrush_State::FINISHED;
    OnFinalWaveFinished.Invoke();
  }
}

// Only rewinds; playing again takes a call to StartWave. Until then m_currentWave still points at
// the old wave, so progress is read from that one.
void Onrush_WaveController::ResetCurrentWave() {
  m_currentWaveIdx = 0;
  StopWaveRoutines();
  // By index: an enemy's OnDisable may reach back into this list.
  for (size_t i = 0; i < enemyRemainings.size(); ++i)
    if (Engine::SceneObject* enemy = enemyRemainings[i].Get()) enemy->SetActive(false);
}

void Onrush_WaveController::AddEnemyKilled(int killed) {
  Onrush_Wave* wave = CurrentWave();
  if (m_currentWaveIdx < WaveCount() && wave) wave->enemyKilled += killed;
}

Engine::SceneObject* Onrush_WaveController::GetRandomSpawnPoint() {
  if (spawnTransforms.empty()) return nullptr;
  // The upper bound is left out of the draw, so 3 points give index 0, 1 or 2. The result is null
  // when the chosen point is gone.
  return spawnTransforms[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(spawnTransforms.size())))].Get();
}

void Onrush_WaveController::Spawn(const Onrush_Spawner& spawner) {
  // Drawn even when spawnPosition replaces it below; skipping the draw would shift the later
  // random numbers of a seeded run.
  Engine::SceneObject* point = GetRandomSpawnPoint();
  Engine::Vec3 base = point ? point->transform().position() : Engine::Vec3{};
  if (!spawnAtTransform) base = spawnPosition;
  // A base x of 4 with a half-width of 1.5 lands between 2.5 and 5.5.
  m_spawnXpos = base.x + Engine::Random::Range(-randomSpawnPos.x, randomSpawnPos.x);
  m_spawnYpos = base.y + Engine::Random::Range(-randomSpawnPos.y, randomSpawnPos.y);
  m_spawnZpos = base.z + Engine::Random::Range(-randomSpawnPos.z, randomSpawnPos.z);
  // A copy: the enemy's enable-time code runs inside the pool's Spawn.
  const std::string key = spawner.randomEnemy ? spawner.enemySet.GetEnemy() : spawner.enemyPoolKey;
  Cistern::PoolersManager* pools = Cistern::PoolersManager::Ins();
  if (!pools) {
    Engine::Log::Warning("Onrush_WaveController: no pool manager, so no ", key, " spawned");
    return;
  }
  Engine::SceneObject* enemy =
      pools->Spawn(Cistern::PoolerTarget::NONE, key, {m_spawnXpos, m_spawnYpos, m_spawnZpos}, {}, nullptr);
  // A failed spawn is not listed, so the end check does not wait for it.
  if (!enemy) return;
  // Listed before the event, so a listener that resets the waves finds this enemy in the list and
  // deactivates it too.
  enemyRemainings.emplace_back(enemy);
  OnEnemySpawned.Invoke(enemy);
}

}  // namespace Tavrin::Onrush
