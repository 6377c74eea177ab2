#include "flow/GameStateHolder.h"

namespace Tavrin::Plumeward {

void GameStateHolder::ChangeState(GameState newState) {
  s_previous = s_state;
  s_state = newState;
}

void GameStateHolder::RevertState() { s_state = s_previous; }

void GameStateHolder::Reset() {
  s_state = GameState::Starting;
  s_previous = GameState::Starting;
}

}  // namespace Tavrin::Plumeward
