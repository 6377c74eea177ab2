#pragma once
// Runs one level of the gameplay scene. It holds the level's game state, one
// value for the whole game that every gameplay component consults (IsPlaying
// and its siblings); dialogs that stop play take a pause when shown and give
// it back when closed (PauseClaim). Only the last value before a change is
// remembered: two reverts in a row both land on it.
#include <cstdint>

#include "flow/GameState.h"
#include "foundation/Singleton.h"

namespace Tavrin::Plumeward {

class GameController : public Singleton<GameController> {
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

 private:
  static void Changed() { ++s_changes; }

  static inline uint64_t s_changes = 0;
  static inline GameState s_state = GameState::Starting;
  static inline GameState s_previous = GameState::Starting;
};

}  // namespace Tavrin::Plumeward
