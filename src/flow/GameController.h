#pragma once
// Runs one level of the gameplay scene. It holds the level's game state, one
// value for the whole game that every gameplay component consults (IsPlaying
// and its siblings); dialogs that stop play take a pause when shown and give
// it back when closed (PauseClaim). Only the last value before a change is
// remembered: two reverts in a row both land on it.
//
// The component (one per gameplay scene, not kept): at Awake it builds the
// level's wave controller from the catalogue's current template, spawning at
// the scene's spawn points, and wires its events; at Start (Init) it draws the
// level bonus, restores the shield, plays, and starts the first wave 1 s later.
// Each frame the wave runs while the state is Playing and holds otherwise.
// After the last wave the level completes 1.5 s later (then every 0.5 s a
// retry that does nothing once the level is over), unlocking the next level
// and saving once. The player record is saved in full when the application
// pauses, resumes or quits.
//
// Set m_spawnPoints and m_curShield before the object is first active: Awake
// reads them.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "flow/GameState.h"
#include "foundation/ActionManagerExtension.h"
#include "foundation/Singleton.h"

namespace Tavrin::Engine {
class SceneObject;
}
namespace Tavrin::Onrush {
class Onrush_WaveController;
struct Onrush_WaveControllerTemplate;
}  // namespace Tavrin::Onrush

namespace Tavrin::Plumeward {

class Shield;

class GameController : public Singleton<GameController>, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  static GameState state() { return s_state; }
  static bool IsPlaying() { return s_state == GameState::Playing; }
  static bool IsPausing() { return s_state == GameState::Pausing; }
  static bool IsGameover() { return s_state == GameState::Gameover; }
  static bool IsCompleted() { return s_state == GameState::Completed; }
  // The value `state` had before the last ChangeState.
  static GameState previousState() { return s_previous; }

  // previousState <- state, then state <- newState.
  static void ChangeState(GameState newState);
  // state <- previousState; previousState is left as it is.
  static void RevertState();
  // Sets the state without remembering the old one (game over from the bus).
  static void SetState(GameState newState);
  // Both back to Starting: a new run of the game.
  static void Reset();

  // The pause of one dialog that stops play. It takes the pause only when play
  // is not paused already, by itself or by another, and gives back only what
  // it took: the state is reverted only while nothing changed it since.
  class PauseClaim {
   public:
    void Take();
    void GiveBack();
    bool taken() const { return m_taken; }

   private:
    bool m_taken = false;
    uint64_t m_change = 0;  // the holder's change count right after the take
  };

  // Scene data, set by the scene's builder before the first activation.
  std::vector<Engine::Ref<Engine::SceneObject>> m_spawnPoints;
  Engine::Ref<Shield> m_curShield;

  int LevelCoinBonus() const { return m_levelCoinBonus; }
  // The index of the level this controller plays: the record's current level
  // when the scene was built (held within the levels). A win advances the
  // record's current level, not this.
  int LevelId() const { return m_levelId; }
  // The level's wave controller; null when the level has no waves.
  Onrush::Onrush_WaveController* CurWave() const;
  // The level's shield; null when the scene has none.
  Shield* CurShield() const;
  // The template the wave controller was made from; null without one.
  Onrush::Onrush_WaveControllerTemplate* WaveTemplate() const { return m_waveTemplate; }
  // The level is lost by the shield rather than the battle wall.
  bool ShieldBroken() const;

  void Awake() override;
  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  // Takes its listeners off the wave controller, should that outlive it.
  void OnDestroy() override;
  void Start() override { Init(); }
  void Update() override { SwitchWaveState(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  bool ReceiveMessage(std::string_view method) override;

  void RegisterEvents() override;
  void UnregisterEvents() override;

  // Starts the current wave, if there is a wave controller.
  void WaveBegin();
  // Places an enemy the wave controller spawned and starts it walking.
  void SpawnEnemy(Engine::SceneObject* enemy);
  // Does nothing unless the level is being played (or held by a dialog after
  // the waves ran out): a level already over, won or lost, is not completed.
  void LevelCompleted();
  // The next level becomes current and is unlocked; the record is saved.
  void UnlockNextLevel();
  // Pays multier x the level bonus and saves, once per attempt at the level:
  // a later claim pays nothing and answers false.
  bool ClaimLevelBonus(int multier);
  bool LevelBonusClaimed() const { return m_bonusClaimed; }
  // Restarts the level in place: calls still pending from the last attempt
  // (its first wave, its completion) are cancelled first, the shield is
  // restored when there is one, the waves start over from the first. The
  // bonus stays the one drawn at Init.
  void Replay();

 private:
  void Init();
  void CreateAndSettingWave();
  void SwitchWaveState();
  void SaveRecord();

  void OnWaveStarts();
  void OnFinalWaveFinished();
  void OnWaveHasFinished();
  void OnEnemyDie(const Engine::Payload&);
  void OnGameover(const Engine::Payload&);

  static void Changed() { ++s_changes; }

  Onrush::Onrush_WaveControllerTemplate* m_waveTemplate = nullptr;
  Engine::Ref<Onrush::Onrush_WaveController> m_curWave;
  int m_levelCoinBonus = 0;
  int m_levelId = 0;
  bool m_bonusClaimed = false;
  ActionEventDispatcher::EventHandler m_OnGameover{this, &GameController::OnGameover};
  ActionEventDispatcher::EventHandler m_OnEnemyDie{this, &GameController::OnEnemyDie};

  static inline uint64_t s_changes = 0;
  static inline GameState s_state = GameState::Starting;
  static inline GameState s_previous = GameState::Starting;
};

}  // namespace Tavrin::Plumeward
