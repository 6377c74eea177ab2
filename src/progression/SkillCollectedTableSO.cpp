/*
 * Finds a skill's stat across two lists and checks that together they name every type once, each
 * in the list that suits it. FiresBullets is the single rule for which list that is, used both for
 * misplaced and for absent types.
 */
#include "progression/SkillCollectedTableSO.h"

#include <algorithm>

namespace Tavrin::Plumeward {

bool SkillCollectedTableSO::FiresBullets(SkillCollectedType type) {
  return type == SkillCollectedType::RainOfFireball || type == SkillCollectedType::RainOfMissile;
}

const SkillCollectedSO* SkillCollectedTableSO::GetSkillStat(SkillCollectedType type) const {
  for (const auto& entry : skills)
    if (entry.type == type) return &entry.skillStat;
  // The rain's stat is returned as its base, and RainOfBullets casts it back. The pointer leads
  // into the vector, so changing the lists can invalidate it.
  for (const auto& entry : rainOfBullets)
    if (entry.type == type) return &entry.skillStat;
  return nullptr;
}

void SkillCollectedTableSO::Validate(const AssetCheck& check, const std::vector<std::string>& poolKeys) const {
  // Shared by both loops, so a type repeated across the two lists is caught as well.
  std::vector<std::string> types;
  const auto checkType = [&](const AssetCheck& entry, SkillCollectedType type, bool inRainList) {
    entry.Known("type", type);
    const std::string name = Engine::EnumName(type);
    // Checked before the name is added, or each entry would clash with itself.
    entry.Unique("type", name, types, "skill");
    types.push_back(name);
    if (FiresBullets(type) != inRainList)
      entry.Fail("type", inRainList ? "a skill that fires bullets (RainOfFireball, RainOfMissile)"
                                    : "a skill that fires no bullets (listed in rainOfBullets otherwise)",
                 name);
  };
  for (size_t i = 0; i < skills.size(); ++i) {
    const auto entry = check.Field("skills").Element(i);
    checkType(entry, skills[i].type, false);
    skills[i].skillStat.Validate(entry);
  }
  for (size_t i = 0; i < rainOfBullets.size(); ++i) {
    const auto entry = check.Field("rainOfBullets").Element(i);
    checkType(entry, rainOfBullets[i].type, true);
    rainOfBullets[i].skillStat.Validate(entry, poolKeys);
  }
  // A type in the wrong list was still recorded above, so it is reported as misplaced but not also
  // as absent.
  for (const auto& [value, name] : Engine::EnumEntries<SkillCollectedType>())
    if (std::find(types.begin(), types.end(), name) == types.end())
      check.Fail(FiresBullets(value) ? "rainOfBullets" : "skills", "a skill of type " + std::string(name), "none");
}

}  // namespace Tavrin::Plumeward
