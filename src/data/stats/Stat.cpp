/*
 * Runs the upgrade flow shared by the stat records and supplies their step arithmetic and the
 * report of refused texts. Upgrade tests the level limit, lets the subclass's UpgradeCore change
 * the values, and calls Save before Success, so the callback sees the grown record after it was
 * handed over for saving.
 */
#include "data/stats/Stat.h"

#include <cstdint>
#include <limits>

#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "engine/log/Log.h"

namespace Tavrin::Plumeward {

void Stat::Upgrade(int statId, const StatCallback& Success, const StatCallback& Failed) {
  if (IsMaxLevel()) {
    if (Failed) Failed();
    return;
  }
  UpgradeCore();
  Save(statId);
  if (Success) Success();
}

void Stat::Upgrade(const StatCallback& Success, const StatCallback& Failed) {
  if (IsMaxLevel()) {
    if (Failed) Failed();
    return;
  }
  UpgradeCore();
  Save();
  if (Success) Success();
}

int Stat::AddSteps(int value, int step, int times) {
  // Summed in 64 bits, where the product of two ints plus a third cannot overflow: 2147483600 +
  // 100 × 1 is then held at 2147483647.
  const std::int64_t sum = std::int64_t{value} + std::int64_t{step} * times;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

int Stat::ClampLevel(int level, int lo, int hi) {
  if (level < lo) return lo;
  if (level > hi) return hi;
  return level;
}

void Stat::ReportRefusedText(const std::string& statName, const std::string& where, const std::string& text,
                             const std::string& error) {
  // The refused text is still in the player record, but the next save of this
  // record replaces it: keep a copy of the whole record first.
  std::string kept;
  // Without a player record there is nothing to back up; kept stays empty and the message leaves
  // out its last part.
  if (auto* user = UserDataHandler::Ins())
    kept = Pref::BackUpGameData(Engine::Json::ToJsonText(static_cast<const UserDataFields&>(*user)),
                                where + '\n' + text);
  Engine::Log::Error("[Stat] cannot load the saved stat of \"", statName, "\": ", error,
                     "; the record keeps the values it had",
                     kept.empty() ? std::string() : "; the player record is kept under \"" + kept + "\"");
}

}  // namespace Tavrin::Plumeward
