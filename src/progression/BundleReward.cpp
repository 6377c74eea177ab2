/*
 * Builds a chest from the asset's ranges and stores it in the player record. GetReward clears the
 * list of taken kinds, draws the coins, then calls GetSkillTypeNoDupplicate once per skill bonus;
 * that method relies on the list to keep the kinds distinct within one chest. Price and coins both
 * go through a product that stops at the int limits.
 */
#include "progression/BundleReward.h"

#include <algorithm>
#include <climits>

#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {
namespace {

constexpr int kMostRedraws = 1000;

// The product is formed in long long and then clamped, so 2000000 x 2000 gives INT_MAX instead of
// overflowing int.
int Product(long long a, long long b) { return static_cast<int>(std::clamp<long long>(a * b, INT_MIN, INT_MAX)); }

}  // namespace

void BundleReward::GetReward(int bonusMultier) {
  UserDataHandler* record = UserDataHandler::Ins();
  if (!m_rewardStat || !record) {
    Engine::Log::Error("[BundleReward] no chest is made without ", m_rewardStat ? "the player record" : "its asset");
    return;
  }
  const DataGroup* data = DataGroup::Ins();
  // Without the configuration the base is 0, and the chest is stored with an open price of 0.
  const int priceBase = data && data->gameConfig ? data->gameConfig->openChestPrice : 0;
  m_skillTypesTracking.clear();
  const int coins = Engine::Random::Range(m_rewardStat->minCoinBonus, m_rewardStat->maxCoinBonus);
  // A count above the number of kinds would run out of free kinds and force repeats.
  m_rewardStat->numberSkillBonus =
      std::clamp(m_rewardStat->numberSkillBonus, 0, Helper::GetEnumCounting<SkillCollectedType>());

  ChestUserData chest;
  // The level index is widened before 1 is added, so even INT_MAX does not overflow; base 100 at
  // index 4 gives 500.
  chest.openPrice = Product(priceBase, static_cast<long long>(record->curLevelId) + 1);
  chest.coinsBonus = Product(bonusMultier, coins);
  chest.skillBonusList.reserve(static_cast<size_t>(m_rewardStat->numberSkillBonus));
  for (int i = 0; i < m_rewardStat->numberSkillBonus; ++i) {
    const SkillCollectedType type = GetSkillTypeNoDupplicate();
    const int amount = Engine::Random::Range(m_rewardStat->minSkillBonus, m_rewardStat->maxSkillBonus);
    chest.skillBonusList.push_back({type, amount});
  }
  record->UpdateChest(static_cast<int>(record->chests.size()), std::move(chest));
}

SkillCollectedType BundleReward::GetSkillTypeNoDupplicate() {
  const auto taken = [this](SkillCollectedType type) {
    return std::find(m_skillTypesTracking.begin(), m_skillTypesTracking.end(), type) != m_skillTypesTracking.end();
  };
  SkillCollectedType type = Helper::GetRandomEnum<SkillCollectedType>();
  for (int redraw = 0; redraw < kMostRedraws && taken(type); ++redraw) type = Helper::GetRandomEnum<SkillCollectedType>();
  m_skillTypesTracking.push_back(type);
  return type;
}

}  // namespace Tavrin::Plumeward
