#pragma once
// What a new chest holds: a coin amount and skill charges of distinct kinds,
// each drawn from [min, max) (the upper bound excluded; equal bounds give it).
#include <array>
#include <string_view>

#include "data/assets/AssetCheck.h"

namespace Tavrin::Plumeward {

class BundleRewardSO {
 public:
  static constexpr std::string_view kFileName = "chest.json";

  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 0> kOptionalKeys{{}};
  int minCoinBonus = 0;
  int maxCoinBonus = 0;
  int minSkillBonus = 0;
  int maxSkillBonus = 0;
  int numberSkillBonus = 0;  // skill kinds per chest

  template <class V>
  void Visit(V& v) {
    v("minCoinBonus", minCoinBonus);
    v("maxCoinBonus", maxCoinBonus);
    v("minSkillBonus", minSkillBonus);
    v("maxSkillBonus", maxSkillBonus);
    v("numberSkillBonus", numberSkillBonus);
  }
  // numberSkillBonus from 1 to the number of skill kinds: opening a chest expects
  // at least one skill bonus, and kinds do not repeat.
  void Validate(const AssetCheck& check) const;
};

}  // namespace Tavrin::Plumeward
