/*
 * Drives a level through a static game state, a wave controller and the action event bus. Init
 * sets Playing and schedules WaveBegin; Update then resumes or pauses the waves to match the
 * state. Wave events come in through direct listeners and wave starts and finishes go out again on
 * the bus, while enemy deaths and game over come in from it. The final wave starts a repeating
 * LevelCompleted, which moves the state off Playing and posts Completed. State writes go through
 * the static setters, which also bump the change count that PauseClaim compares.
 */
#include "flow/GameController.h"

#include "audio/AudioBase.h"
#include "combat/enemies/Actor.h"
#include "combat/enemies/EnemyVisual.h"
#include "combat/shield/Shield.h"
#include "data/DataGroup.h"
#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "foundation/ActionIds.h"
#include "waves/Onrush_WaveController.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::EnemyAction;
using ActionEventDispatcher::GameplayAction;

namespace {
constexpr std::string_view kWaveBegin = "WaveBegin";
constexpr std::string_view kLevelCompleted = "LevelCompleted";
constexpr float kFirstWaveDelay = 1.0f;
constexpr float kCompletionDelay = 1.5f;
constexpr float kCompletionRetry = 0.5f;
}  // namespace

// The change count rises even when the new value equals the old one, and that alone stops an
// earlier PauseClaim from reverting.
void GameController::ChangeState(GameState newState) {
  s_previous = s_state;
  s_state = newState;
  Changed();
}

void GameController::RevertState() {
  s_state = s_previous;
  Changed();
}

void GameController::SetState(GameState newState) {
  s_state = newState;
  Changed();
}

void GameController::Reset() {
  s_state = GameState::Starting;
  s_previous = GameState::Starting;
  Changed();
}

void GameController::PauseClaim::Take() {
  if (m_taken || s_state == GameState::Pausing) return;
  ChangeState(GameState::Pausing);
  m_taken = true;
  // Read after ChangeState, so the claim's own change is included. If the count goes from 7 to 8,
  // 8 is stored; a game over then makes it 9, and GiveBack leaves Gameover standing.
  m_change = s_changes;
}

void GameController::PauseClaim::GiveBack() {
  if (!m_taken) return;
  m_taken = false;
  if (s_changes == m_change) RevertState();
}

Onrush::Onrush_WaveController* GameController::CurWave() const { return m_curWave.Get(); }

Shield* GameController::CurShield() const { return m_curShield.Get(); }

bool GameController::ShieldBroken() const {
  const Shield* shield = CurShield();
  return shield && shield->DurabilityRemainingRate() <= 0;
}

void GameController::Awake() {
  MakeSingleton(false);
  if (Ins() != this) return;  // a second controller goes
  CreateAndSettingWave();
  if (const UserDataHandler* record = UserDataHandler::Ins()) m_levelId = record->curLevelId;
}

// Without a catalogue, a template or a created controller the level has no waves, and users of
// CurWave must handle null. Each listener added here needs its match in OnDestroy.
void GameController::CreateAndSettingWave() {
  DataGroup* catalogue = DataGroup::Ins();
  m_waveTemplate = catalogue ? catalogue->CurWaveTemplate() : nullptr;
  if (!m_waveTemplate) return;
  Onrush::Onrush_WaveController* wave = Onrush::Onrush_WaveController::Create(*m_waveTemplate);
  if (!wave) return;
  m_curWave = wave;
  wave->spawnAtTransform = true;
  wave->spawnTransforms = m_spawnPoints;
  wave->OnWaveStarts.Add(this, &GameController::OnWaveStarts);
  wave->OnFinalWaveFinished.Add(this, &GameController::OnFinalWaveFinished);
  wave->OnWaveHasFinished.Add(this, &GameController::OnWaveHasFinished);
  wave->OnEnemySpawned.Add(this, &GameController::SpawnEnemy);
}

void GameController::OnDestroy() {
  Onrush::Onrush_WaveController* wave = CurWave();
  if (!wave) return;
  wave->OnWaveStarts.Remove(this, &GameController::OnWaveStarts);
  wave->OnFinalWaveFinished.Remove(this, &GameController::OnFinalWaveFinished);
  wave->OnWaveHasFinished.Remove(this, &GameController::OnWaveHasFinished);
  wave->OnEnemySpawned.Remove(this, &GameController::SpawnEnemy);
}

void GameController::RegisterEvents() {
  if (AudioBase* audio = AudioBase::Ins()) audio->RegisterEvents();
  ActionManagerExtension::RegisterActionEvent(this, EnemyAction::DIE, m_OnEnemyDie);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Gameover, m_OnGameover);
}

void GameController::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, EnemyAction::DIE, m_OnEnemyDie);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Gameover, m_OnGameover);
}

void GameController::Init() {
  if (DataGroup* catalogue = DataGroup::Ins()) m_levelCoinBonus = catalogue->LevelBonus();
  if (Shield* shield = CurShield()) shield->Init();
  ChangeState(GameState::Playing);
  Invoke(kWaveBegin, kFirstWaveDelay);
  // GameState values double as event ids: Starting is announced here while the state is already
  // Playing.
  ActionManagerExtension::PostActionEvent(this, GameState::Starting, Engine::Payload::Data(m_waveTemplate));
  Pref::SetSpriteOrder(0);
}

// Runs every frame, so the state setters needn't touch the waves: leaving Playing by any route
// pauses them at the next Update.
void GameController::SwitchWaveState() {
  Onrush::Onrush_WaveController* wave = CurWave();
  if (!wave) return;
  if (IsPlaying())
    wave->ResumeWave();
  else
    wave->PauseWave();
}

void GameController::WaveBegin() {
  if (Onrush::Onrush_WaveController* wave = CurWave()) wave->StartWave();
}

void GameController::SpawnEnemy(Engine::SceneObject* enemy) {
  if (!enemy) return;
  Actor* actor = enemy->GetComponent<Actor>();
  if (!actor) {
    Engine::Log::Warning("GameController: spawned '", enemy->name(), "' has no Actor; it is not started");
    return;
  }
  // Moved before Init runs, so Init already finds the enemy at its shifted place.
  enemy->transform().SetPosition(enemy->transform().position() + actor->spawnOffset);
  actor->Init(false);
  if (EnemyVisual* visual = enemy->GetComponent<EnemyVisual>()) visual->SpawnAppearVfx();
}

void GameController::LevelCompleted() {
  // Gameover too: a shield that broke as the last enemy fell lost the level.
  if (IsPausing() || IsCompleted() || IsGameover()) return;
  // Once the state is Pausing, further repeats return at the check above, so the unlock and save
  // aren't done again.
  SetState(GameState::Pausing);
  UnlockNextLevel();
  ActionManagerExtension::PostActionEvent(this, GameState::Completed);
}

void GameController::UnlockNextLevel() {
  UserDataHandler* record = UserDataHandler::Ins();
  if (!record) return;
  // Advanced first, so the level unlocked is the new one: from 4, level 5 is unlocked.
  record->curLevelId += 1;
  record->UpdateLevelUnlocked(record->curLevelId, true);
  record->SaveData();
}

bool GameController::ClaimLevelBonus(int multier) {
  UserDataHandler* record = UserDataHandler::Ins();
  // Without a record the claim isn't used up. With a bonus of 40, a multier of 3 adds 120 coins.
  if (!record || m_bonusClaimed) return false;
  m_bonusClaimed = true;
  record->coin += multier * m_levelCoinBonus;
  record->SaveData();
  return true;
}

void GameController::Replay() {
  // LevelCompleted may still be repeating from the last attempt and would complete the new one
  // once the state is Playing; a pending WaveBegin would call StartWave a second time.
  CancelInvoke();
  m_bonusClaimed = false;
  if (Shield* shield = CurShield()) shield->Init();
  if (Onrush::Onrush_WaveController* wave = CurWave()) {
    wave->ResetCurrentWave();
    wave->StartWave();
  }
  ChangeState(GameState::Playing);
  ActionManagerExtension::PostActionEvent(this, GameState::Starting, Engine::Payload::Data(m_waveTemplate));
  Pref::SetSpriteOrder(0);
}

void GameController::OnWaveStarts() {
  ActionManagerExtension::PostActionEvent(this, GameplayAction::WAVE_BEGIN, CurWave());
}

// The repeat matters because LevelCompleted returns while a dialog holds the pause: with calls at
// 1.5, 2.0 and 2.5 s, a pause given back at 2.2 s lets the level complete at 2.5 s.
void GameController::OnFinalWaveFinished() { InvokeRepeating(kLevelCompleted, kCompletionDelay, kCompletionRetry); }

void GameController::OnWaveHasFinished() {
  ActionManagerExtension::PostActionEvent(this, GameplayAction::WAVE_PASSED, CurWave());
}

void GameController::OnEnemyDie(const Engine::Payload&) {
  // The handler is off the bus while this component is disabled, so deaths posted then aren't
  // counted here.
  if (Onrush::Onrush_WaveController* wave = CurWave()) wave->AddEnemyKilled(1);
}

void GameController::OnGameover(const Engine::Payload&) { SetState(GameState::Gameover); }

void GameController::SaveRecord() {
  if (UserDataHandler* record = UserDataHandler::Ins()) record->SaveData();
}

void GameController::OnApplicationPause(bool) { SaveRecord(); }

void GameController::OnApplicationQuit() { SaveRecord(); }

bool GameController::ReceiveMessage(std::string_view method) {
  // Delayed calls arrive by name, so each name passed to Invoke or InvokeRepeating needs a branch
  // here.
  if (method == kWaveBegin) {
    WaveBegin();
    return true;
  }
  if (method == kLevelCompleted) {
    LevelCompleted();
    return true;
  }
  return Singleton::ReceiveMessage(method);
}

}  // namespace Tavrin::Plumeward
