/*
 * Keeps one current and one remembered state, reports each write through Changed, and lets a
 * PauseClaim undo its own pause.
 */
#include "flow/GameStateHolder.h"

namespace Tavrin::Plumeward {

void GameStateHolder::ChangeState(GameState newState) {
  s_previous = s_state;
  s_state = newState;
  Changed();
}

void GameStateHolder::RevertState() {
  s_state = s_previous;
  Changed();
}

void GameStateHolder::SetState(GameState newState) {
  s_state = newState;
  Changed();
}

void GameStateHolder::Reset() {
  s_state = GameState::Starting;
  s_previous = GameState::Starting;
  Changed();
}

void GameStateHolder::PauseClaim::Take() {
  if (m_taken || s_state == GameState::Pausing) return;
  ChangeState(GameState::Pausing);
  m_taken = true;
  m_change = s_changes;
}

void GameStateHolder::PauseClaim::GiveBack() {
  if (!m_taken) return;
  m_taken = false;
  // Reverts only while s_changes still equals the number noted in Take; otherwise the current
  // state is left alone.
  if (s_changes == m_change) RevertState();
}

}  // namespace Tavrin::Plumeward
