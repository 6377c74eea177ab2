/*
 * Turns game events and coin readings into the figures of one level attempt. OnStarting clears the
 * last attempt, and wave and kill events then count up until Decide takes the first outcome.
 * m_started and m_decided gate those steps, so events before a start or after an outcome change
 * nothing. Coins follow their own gate: SampleCoins keeps running past the outcome until TakeLine
 * sets m_taken.
 */
#include "app/LevelSummary.h"

#include <algorithm>
#include <cstdio>

#include "combat/shield/Shield.h"
#include "data/UserDataHandler.h"
#include "engine/time/Time.h"
#include "flow/GameController.h"
#include "flow/GameState.h"
#include "foundation/ActionIds.h"
#include "waves/Onrush_WaveController.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::EnemyAction;
using ActionEventDispatcher::GameplayAction;

void LevelSummary::RegisterEvents() {
  ActionManagerExtension::RegisterActionEvent(this, GameState::Starting, m_OnStarting);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::WAVE_PASSED, m_OnWavePassed);
  ActionManagerExtension::RegisterActionEvent(this, EnemyAction::DIE, m_OnEnemyDie);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Completed, m_OnCompleted);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Gameover, m_OnGameover);
}

void LevelSummary::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameState::Starting, m_OnStarting);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::WAVE_PASSED, m_OnWavePassed);
  ActionManagerExtension::RemoveActionEvent(this, EnemyAction::DIE, m_OnEnemyDie);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Completed, m_OnCompleted);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Gameover, m_OnGameover);
}

void LevelSummary::OnStarting(const Engine::Payload&) {
  const UserDataHandler* record = UserDataHandler::Ins();
  // curLevelId counts from 0 and the report from 1; 0 here means there was no record.
  m_level = record ? record->curLevelId + 1 : 0;
  // With OpenWith(500) and a record holding 440 now, the next sample sees a fall of 60 and books
  // it as spent.
  m_lastCoins = m_openingCoins.value_or(record ? record->coin : 0);
  // The opening figure serves one start; later starts fall back to the record unless OpenWith is
  // called again.
  m_openingCoins.reset();
  m_started = true;
  m_decided = m_won = m_taken = false;
  m_waveLost = 0;
  m_startTime = Engine::Time::time();
  m_seconds = 0;
  m_waves = m_kills = 0;
  m_earned = m_spent = 0;
  m_shieldLeft = 0;
}

void LevelSummary::OnWavePassed(const Engine::Payload&) {
  if (m_started && !m_decided) ++m_waves;
}

void LevelSummary::OnEnemyDie(const Engine::Payload&) {
  if (m_started && !m_decided) ++m_kills;
}

// Ignored before a start and after the first outcome, so a late Gameover can't overturn a win.
// With no game or shield, shieldLeft is 0.
void LevelSummary::Decide(bool won) {
  if (!m_started || m_decided) return;
  SampleCoins();
  m_decided = true;
  m_won = won;
  m_seconds = Engine::Time::time() - m_startTime;
  const GameController* game = GameController::Ins();
  const Shield* shield = game ? game->CurShield() : nullptr;
  // A broken shield reads below zero.
  m_shieldLeft = shield ? std::max(0.0f, shield->DurabilityRemainingRate()) : 0;
  const Onrush::Onrush_WaveController* wave = game ? game->CurWave() : nullptr;
  // The wave index counts from 0, so losing in index 2 reports 3. With no current wave the loss
  // goes to wave 1.
  if (!won) m_waveLost = wave ? wave->CurrentWaveIndex() + 1 : 1;
}

// Books the net change since the last sample: from 300 to 240 adds 60 to m_spent.
void LevelSummary::SampleCoins() {
  const UserDataHandler* record = UserDataHandler::Ins();
  if (!m_started || m_taken || !record) return;
  const long long now = record->coin;
  if (now > m_lastCoins) m_earned += now - m_lastCoins;
  if (now < m_lastCoins) m_spent += m_lastCoins - now;
  m_lastCoins = now;
}

std::string LevelSummary::TakeLine() {
  // The last sample must come before m_taken is set, because SampleCoins does nothing afterwards.
  SampleCoins();
  m_taken = true;
  return JsonLine();
}

// The profile is one of the bot's own names, never outside text.
std::string LevelSummary::JsonLine() const {
  char line[384];
  // snprintf cuts the text at 383 characters, so a longer profile or added fields need a larger
  // buffer.
  std::snprintf(line, sizeof line,
                "{\"level\":%d,\"won\":%s,\"seconds\":%.1f,\"wavesCleared\":%d,\"kills\":%d,\"coinsEarned\":%lld,"
                "\"coinsSpent\":%lld,\"shieldLeft\":%.2f,\"firstWaveLost\":%d,\"coins\":%lld,\"profile\":\"%s\","
                "\"seed\":%llu}",
                m_level, m_won ? "true" : "false", m_seconds, m_waves, m_kills, m_earned, m_spent, m_shieldLeft,
                m_waveLost, m_lastCoins, m_profile.c_str(), static_cast<unsigned long long>(m_seed));
  return line;
}

}  // namespace Tavrin::Plumeward
