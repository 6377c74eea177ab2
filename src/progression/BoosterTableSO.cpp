/*
 * Checks the booster table row by row and then as a whole. Each row is compared with the types and
 * action names gathered from the rows before it, and the gathered types then show which
 * BoosterType has no row.
 */
#include "progression/BoosterTableSO.h"

#include <algorithm>

namespace Tavrin::Plumeward {

void BoosterTableSO::Validate(const AssetCheck& check) const {
  std::vector<std::string> types;
  std::vector<std::string> actions;
  for (size_t i = 0; i < boosters.size(); ++i) {
    const auto& booster = boosters[i];
    const auto entry = check.Field("boosters").Element(i);
    entry.Known("type", booster.type);
    const std::string type = Engine::EnumName(booster.type);
    entry.Unique("type", type, types, "booster");
    entry.NotEmpty("actionName", booster.actionName);
    // Two boosters under one action name would share one stored start time.
    entry.Unique("actionName", booster.actionName, actions, "booster");
    booster.stat.Validate(entry);
    // Added after the Unique checks, so a row is not taken for its own duplicate.
    types.push_back(type);
    actions.push_back(booster.actionName);
  }
  for (const auto& [value, name] : Engine::EnumEntries<BoosterType>())
    if (std::find(types.begin(), types.end(), name) == types.end())
      check.Fail("boosters", "a booster of type " + std::string(name), "none");
}

}  // namespace Tavrin::Plumeward
