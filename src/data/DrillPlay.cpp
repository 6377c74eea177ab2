/*
 * Every time everyFrames updates have passed, counts one kill before saving, so the save carries
 * it; a missing catalogue or record skips that round.
 */
#include "data/DrillPlay.h"

#include "data/DataGroup.h"
#include "data/UserDataHandler.h"

namespace Tavrin::Plumeward {

void DrillPlay::Update() {
  if (++m_frames < everyFrames) return;
  m_frames = 0;
  DataGroup* catalogue = DataGroup::Ins();
  UserDataHandler* record = UserDataHandler::Ins();
  if (!catalogue || !record) return;
  catalogue->UpdateQuests(QuestType::EnemyKill, 1, true);
  record->SaveData();
}

}  // namespace Tavrin::Plumeward
