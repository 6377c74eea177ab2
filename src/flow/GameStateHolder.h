#pragma once
// The level's game state, one value for the whole game. The game controller
// owns it and answers IsPlaying and its siblings from it; dialogs that stop
// play change it when shown and revert it when closed. Only the last value
// before a change is remembered: two reverts in a row both land on it.
#include "flow/GameState.h"

namespace Tavrin::Plumeward {

class GameStateHolder {
 public:
  GameStateHolder() = delete;

  static GameState state() { return s_state; }
  // The value `state` had before the last ChangeState.
  static GameState previousState() { return s_previous; }

  // previousState <- state, then state <- newState.
  static void ChangeState(GameState newState);
  // state <- previousState; previousState is left as it is.
  static void RevertState();
  // Sets the state without remembering the old one (game over from the bus).
  static void SetState(GameState newState) { s_state = newState; }
  // Both back to Starting: a new run of the game.
  static void Reset();

 private:
  static inline GameState s_state = GameState::Starting;
  static inline GameState s_previous = GameState::Starting;
};

}  // namespace Tavrin::Plumeward
