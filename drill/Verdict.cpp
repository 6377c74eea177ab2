/*
 * Decides whether a killed run lost data by comparing the stored record with the one a clean first
 * start writes. Judge goes through its checks from a damaged store to a wrong next start and
 * returns the first loss that applies. It relies on CommittedRecords, which undoes the changes
 * that saves may make, namely kill counts and booster stamps, and expects the granted text to
 * remain. FolderHistory carries the first-run state and the kill count from one check of a folder
 * to the next.
 */
#include "Verdict.h"

#include <utility>

#include "engine/json/Json.h"
#include "foundation/TimeActionHelper.h"

namespace Tavrin::Drill {

const char* Describe(Loss loss) {
  switch (loss) {
    case Loss::None: return "nothing";
    case Loss::TornStore: return "a store that fails its integrity check";
    case Loss::TornRecord: return "a stored record that does not read";
    case Loss::EmptyAfterFirstRun: return "no record or no cleared flag after a complete first run";
    case Loss::ClearedFlagWithoutGrant: return "the first-run flag cleared over a record without the grant";
    case Loss::UnwrittenRecord: return "a record the game never wrote";
    case Loss::WentBack: return "fewer kills than an earlier check saw";
    case Loss::NextStartDiffers: return "a next start that does not show the stored record";
  }
  return "?";
}

CommittedRecords::CommittedRecords(std::string granted, std::vector<size_t> killQuests,
                                   std::vector<std::string> boosterActions)
    : m_granted(std::move(granted)), m_killQuests(std::move(killQuests)), m_boosterActions(std::move(boosterActions)) {
  std::string error;
  // The text itself serves the exact comparison in KillsIn, the parsed fields the looser one in
  // HoldsTheGrant.
  Engine::Json::FromJsonText(m_granted, m_grant, &error);
}

std::optional<int> CommittedRecords::KillsIn(const std::string& text) const {
  Plumeward::UserDataFields fields;
  std::string error;
  if (!Engine::Json::FromJsonText(text, fields, &error)) return std::nullopt;
  std::optional<int> kills;
  for (const size_t id : m_killQuests) {
    if (id >= fields.questStates.size()) return std::nullopt;
    // Reading the amount also zeroes it, so that the rewritten text can equal the grant below.
    // Amounts 3 and 3 give 3 kills; 3 and 2 give no result.
    const int amount = std::exchange(fields.questStates[id].amount, 0);
    if (kills && *kills != amount) return std::nullopt;
    kills = amount;
  }
  // Each booster at most once, under its own name, at a time that reads back.
  for (const std::string& action : m_boosterActions)
    if (Plumeward::TimeActionHelper::GetAction(fields.timeActions, action) &&
        Plumeward::TimeActionHelper::GetActionTime(fields.timeActions, action) == 0)
      return std::nullopt;
  for (const std::string& action : m_boosterActions)
    std::erase_if(fields.timeActions, [key = action + "_time"](const auto& stamp) { return stamp.key == key; });
  if (Engine::Json::ToJsonText(fields) != m_granted) return std::nullopt;
  return kills;
}

bool CommittedRecords::HoldsTheGrant(const std::string& text) const {
  Plumeward::UserDataFields fields;
  std::string error;
  // More coins than granted still pass, but the chest count must be equal. Judge asks this only to
  // name the loss once KillsIn has refused the record.
  return Engine::Json::FromJsonText(text, fields, &error) && fields.coin >= m_grant.coin &&
         fields.chests.size() == m_grant.chests.size();
}

Loss Judge(const StoreState& state, const CommittedRecords& committed, FolderHistory& seen) {
  if (!state.integrity.empty() && state.integrity != "ok") return Loss::TornStore;
  if (!state.opened) return Loss::TornStore;
  if (state.storedRecord && !state.recordReads) return Loss::TornRecord;
  // A missing flag compares unequal to 0 and so counts as not cleared.
  const bool flagCleared = state.firstTimeFlag == 0;
  if (seen.firstRunDone && (!flagCleared || !state.storedRecord)) return Loss::EmptyAfterFirstRun;
  // Not yet cleared: the next start must be a first run again, whatever is stored.
  if (!flagCleared) return state.nextStartRecord == committed.granted() ? Loss::None : Loss::NextStartDiffers;
  if (!state.storedRecord) return Loss::ClearedFlagWithoutGrant;
  const std::optional<int> kills = committed.KillsIn(*state.storedRecord);
  if (!kills)
    return committed.HoldsTheGrant(*state.storedRecord) ? Loss::UnwrittenRecord : Loss::ClearedFlagWithoutGrant;
  // An equal count passes, as a kill may land before a further save: after 5 seen, 5 is fine and 4
  // is a loss.
  if (*kills < seen.kills) return Loss::WentBack;
  seen = {true, *kills};
  return state.nextStartRecord == *state.storedRecord ? Loss::None : Loss::NextStartDiffers;
}

}  // namespace Tavrin::Drill
