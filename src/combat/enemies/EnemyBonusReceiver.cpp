/*
 * Caches whether the double-coin booster runs, so the payout at death reads a flag instead of
 * querying the boosters.
 */
#include "combat/enemies/EnemyBonusReceiver.h"

#include "foundation/ActionIds.h"
#include "progression/IBoosterQuery.h"

namespace Tavrin::Plumeward {
namespace {
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;
}  // namespace

EnemyBonusReceiver::EnemyBonusReceiver() : m_OnSkillBoosterUpdate(this, &EnemyBonusReceiver::OnSkillBoosterUpdate) {}

void EnemyBonusReceiver::UpdateSkillBoosterBonus() {
  // Asks for the booster's present state rather than reading the event's payload, so one handler
  // serves both its start and its end.
  m_isX2CoinBoosterActive = IsBoosterActive(BoosterType::DOUBLE_ENEMY_COIN);
}

void EnemyBonusReceiver::RegisterEvents() {
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE, m_OnSkillBoosterUpdate);
}

void EnemyBonusReceiver::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE, m_OnSkillBoosterUpdate);
}

}  // namespace Tavrin::Plumeward
