#include "flow/GameController.h"

namespace Tavrin::Plumeward {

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
  m_change = s_changes;
}

void GameController::PauseClaim::GiveBack() {
  if (!m_taken) return;
  m_taken = false;
  if (s_changes == m_change) RevertState();
}

}  // namespace Tavrin::Plumeward
