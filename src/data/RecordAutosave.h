#pragma once
// Writes the player record every few frames through its own save path, for crash
// drills: the game itself writes only when something changes.
//
// Add it after the catalogue component: the start queue runs in order and no
// component updates before it has started, so its first write comes after the
// start-up has loaded the record (or made the first-run grant) and it never
// writes the creation defaults over a stored record.
#include "engine/core/Component.h"

namespace Tavrin::Plumeward {

class RecordAutosave : public Engine::Component {
 public:
  int everyFrames = 1;

  void Update() override;

 private:
  int m_frames = 0;
};

}  // namespace Tavrin::Plumeward
