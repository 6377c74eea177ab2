#pragma once
// Plays a level's waves one after another. For the current wave it walks the
// spawners in order, taking enemies from the pool manager at a random spawn
// point; when every spawner is done it watches the spawned enemies every 0.5 s
// until all of them are inactive (returned to their pools), then ends the wave
// and starts the next one at once. After the last wave it raises
// OnFinalWaveFinished. Scene-bound: one per gameplay scene.
//
// Timing: bundles spawn only while `state` is RUNNING (paused, they poll
// every 0.5 s between enemies); SINGLE spawners and DELAY waits go on
// whatever the state. Waits are in game time.
//
// Rules beyond the plain walk:
// - Starting a wave stops the routines already running, so a wave started
//   twice never spawns from two routines.
// - A wave that spawns no enemy ends as soon as its spawners finish, and its
//   WaveProgress reads 1 when it counts no enemy.
// - Every listener may start, end or reset waves: a routine that was stopped
//   meanwhile does nothing more.
#include <cstdint>
#include <vector>

#include "engine/core/Handler.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "foundation/Singleton.h"
#include "waves/Onrush_State.h"
#include "waves/Onrush_Wave.h"
#include "waves/Onrush_WaveControllerTemplate.h"

namespace Tavrin::Engine {
class SceneObject;
}

namespace Tavrin::Onrush {

class Onrush_WaveController : public Singleton<Onrush_WaveController> {
 public:
  // Class-wide: RUNNING lets bundles spawn, PAUSING holds them, FINISHED after
  // the last wave (until the next PauseWave or ResumeWave).
  static inline Onrush_State state = Onrush_State::RUNNING;

  // A controller at the world origin playing a copy of the template's waves
  // (their run-time counters live on that copy). The caller then supplies the
  // scene's spawn points. An earlier live controller keeps its place and is
  // returned instead.
  static Onrush_WaveController* Create(const Onrush_WaveControllerTemplate& from);

  std::vector<Onrush_Wave> waves;
  std::vector<Engine::Ref<Engine::SceneObject>> enemyRemainings;  // spawned, not yet seen gone
  Engine::Vec3 spawnPosition;  // used when spawnAtTransform is false
  bool spawnAtTransform = false;
  // Spawn points; one that is gone places its enemies around the origin.
  std::vector<Engine::Ref<Engine::SceneObject>> spawnTransforms;
  Engine::Vec3 randomSpawnPos;  // per-axis half-width of the random offset

  Engine::Event<> OnWaveStarts;
  Engine::Event<> OnAllSpawnFinished;
  Engine::Event<> OnWaveHasFinished;
  Engine::Event<> OnFinalWaveFinished;
  Engine::Event<Engine::SceneObject*> OnEnemySpawned;

  int CurrentWaveIndex() const { return m_currentWaveIdx; }
  int WaveRemaining() const { return WaveCount() - m_currentWaveIdx; }
  int EnemiesRemaining() const { return static_cast<int>(enemyRemainings.size()); }
  bool CurrentlyInWave() const { return m_inWave; }
  int LastCompletedWave() const { return m_lastCompleted; }
  bool AllEnemiesSpawned() const { return m_allSpawnFinished; }
  // The wave last started; null before the first.
  Onrush_Wave* CurrentWave();
  // Kills over enemies of the current wave; 1 for a wave of no enemy, 0
  // before the first wave.
  float WaveProgress() const;

  // Nothing after the last wave.
  void StartWave();
  void EndWave();
  // Back to the first wave: routines stopped and every spawned enemy
  // deactivated (the list keeps them until the next check drops them).
  void ResetCurrentWave();
  void PauseWave() { state = Onrush_State::PAUSING; }
  void ResumeWave() { state = Onrush_State::RUNNING; }
  void UpdateEnemyInfo();
  // Counted only while a wave is still to be played (not after the last).
  void AddEnemyKilled(int killed);
  // One of spawnTransforms drawn at random; null when the list is empty.
  Engine::SceneObject* GetRandomSpawnPoint();
  // Draws, in order: the spawn point (whenever the list is not empty), the x,
  // y and z offsets, then the enemy (when the spawner draws one).
  void Spawn(const Onrush_Spawner& spawner);

  void Awake() override;

 private:
  int WaveCount() const { return static_cast<int>(waves.size()); }
  // The spawner being played; null past the last.
  const Onrush_Spawner* CurrentSpawner();
  void StopWaveRoutines();
  bool Stopped(uint32_t run) const { return run != m_run; }
  Engine::Routine Spawning();
  Engine::Routine CheckingEnd();

  int m_currentWave = -1;  // index of the wave last started
  int m_currentWaveIdx = 0;
  int m_waveCounter = 0;
  bool m_inWave = false;
  bool m_allSpawnFinished = false;
  int m_lastCompleted = -1;
  float m_spawnXpos = 0, m_spawnYpos = 0, m_spawnZpos = 0;
  uint32_t m_run = 0;  // raised whenever the routines are stopped
};

}  // namespace Tavrin::Onrush
