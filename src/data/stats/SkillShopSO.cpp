/*
 * Answers skill bonuses by type and checks the authored skill list, leaving each record's own
 * fields to its Validate.
 */
#include "data/stats/SkillShopSO.h"

#include <string>

namespace Tavrin::Plumeward {

float SkillShopSO::GetSkillBonus(PassiveSkillType type, float value) const {
  for (const auto& skill : skillStats)
    if (skill.type == type) return skill.GetBonusValue(value);
  return 0;
}

void SkillShopSO::Validate(const AssetCheck& check) const {
  check.AtLeastOne("skillStats", skillStats.size(), "skill");
  std::vector<std::string> ids;
  for (size_t i = 0; i < skillStats.size(); ++i) {
    const AssetCheck skill = check.Field("skillStats").Element(i);
    skillStats[i].Validate(skill);
    // Compared with the ids of earlier skills only; adding its own first would make it clash with
    // itself.
    skill.Unique("id", skillStats[i].id, ids, "skill");
    ids.push_back(skillStats[i].id);
  }
}

}  // namespace Tavrin::Plumeward
