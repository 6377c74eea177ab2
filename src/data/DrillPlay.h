#pragma once
// Plays the part of a player for the crash drill: every few frames it counts one
// enemy kill toward the quests (what a kill does to the player record) and saves
// the record through its own save path. The record then changes at every save,
// so every save reaches the disk (SQLite writes nothing for an unchanged row), and
// a drill can tell each committed record from the others by its kill count.
//
// Add it after the catalogue component: the start queue runs in order and no
// component updates before it has started, so its first write comes after the
// start-up has loaded the record (or made the first-run grant) and it never
// writes the creation defaults over a stored record.
#include "engine/core/Component.h"

namespace Tavrin::Plumeward {

class DrillPlay : public Engine::Component {
 public:
  int everyFrames = 1;

  void Update() override;

 private:
  int m_frames = 0;
};

}  // namespace Tavrin::Plumeward
