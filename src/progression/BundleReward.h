#pragma once
// Fills and stores a new chest (on the chest drop object). The chest's open
// price is the configuration's openChestPrice x (current level index + 1),
// fixed now, whenever it is opened; its coins are the multiplier x a draw
// from [minCoinBonus, maxCoinBonus); then numberSkillBonus skill bonuses of
// distinct kinds, each of a draw from [minSkillBonus, maxSkillBonus) charges.
// numberSkillBonus is first held within 0 .. the number of kinds, and the held
// value is written back into the asset. The chest is appended to the record's
// chests (the newest last); the record is not saved here.
#include <vector>

#include "data/UserDataRecords.h"
#include "engine/core/Component.h"
#include "progression/BundleRewardSO.h"

namespace Tavrin::Plumeward {

class BundleReward : public Engine::Component {
 public:
  // The catalogue's asset, which outlives every drop object. Not const: the
  // held numberSkillBonus is written back into it.
  BundleRewardSO* m_rewardStat = nullptr;

  // Nothing without the asset or the player record.
  void GetReward(int bonusMultier);
  // A kind not yet in this chest: drawn uniformly, drawn again while taken, at
  // most 1000 more times (the last draw is then kept); remembered as taken.
  SkillCollectedType GetSkillTypeNoDupplicate();

 private:
  std::vector<SkillCollectedType> m_skillTypesTracking;
};

}  // namespace Tavrin::Plumeward
