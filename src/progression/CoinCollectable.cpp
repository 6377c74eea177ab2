/*
 * Grants a coin drop. Init settles the final amount in m_bonus, from the base class's draw through
 * the multiplier and the passive skill, and only then calls Trigger, which leads to TriggerHandle
 * adding it to the record.
 */
#include "progression/CoinCollectable.h"

#include <algorithm>
#include <climits>

#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Plumeward {
namespace {

int SaturatedSum(long long a, long long b) { return static_cast<int>(std::clamp<long long>(a + b, INT_MIN, INT_MAX)); }

}  // namespace

void CoinCollectable::Init(int bonusMultier) {
  Collectable::Init(bonusMultier);
  // The product is taken in long long, and adding 0 serves only to clamp it; a draw of 5 at
  // multiplier 3 gives 15.
  m_bonus = SaturatedSum(static_cast<long long>(bonusMultier) * m_bonus, 0);
  if (const DataGroup* data = DataGroup::Ins())
    m_bonus = SaturatedSum(m_bonus, data->GetRoundedSkillBonus(PassiveSkillType::INCREASE_ENEMY_BONUS, m_bonus));
  Trigger();
}

void CoinCollectable::TriggerHandle() {
  UserDataHandler* record = UserDataHandler::Ins();
  if (!record) return;
  record->coin = SaturatedSum(record->coin, m_bonus);
  // Posted after the record has changed, so a listener that reads the coins finds the new total.
  ActionEventDispatcher::ActionManagerExtension::PostActionEvent(this, ActionEventDispatcher::GameplayAction::UPDATE_COIN);
}

}  // namespace Tavrin::Plumeward
