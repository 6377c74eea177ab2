/*
 * Saves the record once per everyFrames updates: with 3, on updates 3, 6 and 9.
 */
#include "data/RecordAutosave.h"

#include "data/UserDataHandler.h"

namespace Tavrin::Plumeward {

void RecordAutosave::Update() {
  if (++m_frames < everyFrames) return;
  m_frames = 0;
  if (UserDataHandler* record = UserDataHandler::Ins()) record->SaveData();
}

}  // namespace Tavrin::Plumeward
