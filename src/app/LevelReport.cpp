/*
 * Turns game events into short lines of text and hands them to a print function. The start of a
 * level sets the level number, the shield mark and the outcome flag that the later handlers read,
 * so it has to come first. Wave lines are taken from the controller in the event's payload, while
 * shield and game-over lines ask the current GameController. A handler that lacks the object it
 * needs prints nothing or falls back to a default.
 */
#include "app/LevelReport.h"

#include <cmath>

#include "combat/shield/Shield.h"
#include "data/UserDataHandler.h"
#include "flow/GameController.h"
#include "flow/GameState.h"
#include "foundation/ActionIds.h"
#include "waves/Onrush_WaveController.h"
#include "waves/Onrush_WaveControllerTemplate.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

// UnregisterEvents must mirror this list, pair by pair. Repair and upgrade share one handler,
// which is therefore added and removed once under each action.
void LevelReport::RegisterEvents() {
  ActionManagerExtension::RegisterActionEvent(this, GameState::Starting, m_OnStarting);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::WAVE_BEGIN, m_OnWaveBegin);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::WAVE_PASSED, m_OnWavePassed);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::SHIELD_HITTED, m_OnShieldHit);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::REPAIR_SHIELD, m_OnShieldRestored);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_SHEILD, m_OnShieldRestored);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Completed, m_OnCompleted);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Gameover, m_OnGameover);
}

void LevelReport::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameState::Starting, m_OnStarting);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::WAVE_BEGIN, m_OnWaveBegin);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::WAVE_PASSED, m_OnWavePassed);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::SHIELD_HITTED, m_OnShieldHit);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::REPAIR_SHIELD, m_OnShieldRestored);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_SHEILD, m_OnShieldRestored);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Completed, m_OnCompleted);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Gameover, m_OnGameover);
}

void LevelReport::OnStarting(const Engine::Payload& payload) {
  const UserDataHandler* record = UserDataHandler::Ins();
  // The stored id counts from 0 and the printed level from 1; a printed level 0 means there was no
  // user record.
  m_level = record ? record->curLevelId + 1 : 0;
  // Four quarters stand for a whole shield, so the first shield line waits until a quarter is
  // gone.
  m_shieldQuarters = 4;
  m_decided = false;
  const auto* level = payload.AsData<Onrush::Onrush_WaveControllerTemplate>();
  m_print("Level " + std::to_string(m_level) + " starts: " + std::to_string(level ? level->waves.size() : 0) +
          " waves");
}

void LevelReport::OnWaveBegin(const Engine::Payload& payload) {
  auto* wave = payload.AsObject<Onrush::Onrush_WaveController>();
  // The current wave is needed for its enemy count, so without one no line is printed.
  if (!wave || !wave->CurrentWave()) return;
  m_print("Wave " + std::to_string(wave->CurrentWaveIndex() + 1) + "/" + std::to_string(wave->waves.size()) +
          " begins: " + std::to_string(wave->CurrentWave()->totalEnemy) + " enemies");
}

void LevelReport::OnWavePassed(const Engine::Payload& payload) {
  const auto* wave = payload.AsObject<Onrush::Onrush_WaveController>();
  if (!wave) return;
  // Uses the last completed index, not the current one, so the line holds even if the controller
  // has moved on. Index 2 of 5 waves prints 3/5.
  m_print("Wave " + std::to_string(wave->LastCompletedWave() + 1) + "/" + std::to_string(wave->waves.size()) +
          " cleared");
}

void LevelReport::OnShieldHit(const Engine::Payload&) {
  const GameController* game = GameController::Ins();
  const Shield* shield = game ? game->CurShield() : nullptr;
  if (!shield) return;
  const float left = shield->DurabilityRemainingRate();
  // Rounded up, so a line comes only when a further quarter is lost. At 0.8 this gives 4 and
  // nothing is printed; at 0.7 it gives 3 and prints 70%; at 0.6 it is still 3 and stays quiet.
  // One hit from 0.8 to 0.2 prints a single line.
  const int quarters = static_cast<int>(std::ceil(left * 4));
  if (quarters >= m_shieldQuarters) return;
  m_shieldQuarters = quarters;
  // Rounding up keeps a shield with a sliver left from reading 0%.
  m_print("Shield at " + std::to_string(static_cast<int>(std::ceil(left * 100))) + "%");
}

void LevelReport::OnCompleted(const Engine::Payload&) { Decide("Level " + std::to_string(m_level) + " cleared"); }

void LevelReport::OnGameover(const Engine::Payload&) {
  const GameController* game = GameController::Ins();
  const bool shieldBroke = game && game->ShieldBroken();
  Decide("Level " + std::to_string(m_level) + " failed: " +
         (shieldBroke ? "the shield broke" : "an enemy reached the wall"));
}

// The first outcome wins: later ones are dropped until OnStarting clears the flag.
void LevelReport::Decide(const std::string& outcome) {
  if (m_decided) return;
  m_decided = true;
  m_print(outcome);
}

}  // namespace Tavrin::Plumeward
