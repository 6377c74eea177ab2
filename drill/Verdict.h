#pragma once
// Judging the store a kill left: the records the drill's child commits are the
// first-run grant plus kills (every EnemyKill quest at one count), with or
// without the boosters' first stamps (read off the wall clock, so any time), so
// any other stored state is a loss of some kind.
#include <optional>
#include <string>
#include <vector>

#include "StoreCheck.h"
#include "data/UserDataHandler.h"

namespace Tavrin::Drill {

// What a kill may have lost, in the order the checks make them.
enum class Loss {
  None,
  TornStore,
  TornRecord,
  EmptyAfterFirstRun,
  ClearedFlagWithoutGrant,
  UnwrittenRecord,
  WentBack,
  NextStartDiffers
};

const char* Describe(Loss loss);

class CommittedRecords {
 public:
  // `granted`: the record a first start writes, without stamps; `killQuests`:
  // the ids of the EnemyKill quests; `boosterActions`: the boosters' action names.
  CommittedRecords(std::string granted, std::vector<size_t> killQuests, std::vector<std::string> boosterActions);

  const std::string& granted() const { return m_granted; }
  // The kills `text` counts when it is one of the committed records.
  std::optional<int> KillsIn(const std::string& text) const;
  bool HoldsTheGrant(const std::string& text) const;

 private:
  std::string m_granted;
  Plumeward::UserDataFields m_grant;
  std::vector<size_t> m_killQuests;
  std::vector<std::string> m_boosterActions;
};

// What the checks of one folder have seen so far.
struct FolderHistory {
  bool firstRunDone = false;  // the grant was seen committed
  int kills = 0;              // the highest count seen committed
};

// Updates `seen` when nothing was lost.
Loss Judge(const StoreState& state, const CommittedRecords& committed, FolderHistory& seen);

}  // namespace Tavrin::Drill
