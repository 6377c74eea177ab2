/*
 * Caches whether the invincible-shield booster is active, so that Shield::TakeDamage reads a plain
 * flag on each hit instead of querying the boosters.
 */
#include "combat/shield/ShieldBonusReceiver.h"

#include "foundation/ActionIds.h"
#include "progression/IBoosterQuery.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

void ShieldBonusReceiver::RegisterEvents() {
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE, m_OnBoosterUpdate);
}

void ShieldBonusReceiver::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE, m_OnBoosterUpdate);
}

void ShieldBonusReceiver::OnBoosterUpdate(const Engine::Payload&) {
  // The payload is ignored and the state queried afresh, so this one handler both sets and clears
  // the flag.
  m_invincibleShieldActived = IsBoosterActive(BoosterType::INVINCIBLE_SHIELD);
}

}  // namespace Tavrin::Plumeward
