#pragma once
// The passive-skill list: a skill's id is its index here. Components keep
// pointers to its records, so the list is filled once at start-up and never
// resized afterwards.
#include <vector>

#include "data/assets/AssetCheck.h"
#include "data/stats/PassiveSkillSO.h"

namespace Tavrin::Plumeward {

class SkillShopSO {
 public:
  std::vector<PassiveSkillSO> skillStats;

  // bonusRate × value of the first skill of that type, in list order, as it
  // stands in memory; 0 when there is none.
  float GetSkillBonus(PassiveSkillType type, float value) const;

  // At least one skill (the shop lists them by index), each valid, ids used once.
  void Validate(const AssetCheck& check) const;

  template <class V>
  void Visit(V& v) {
    v("skillStats", skillStats);
  }
};

}  // namespace Tavrin::Plumeward
