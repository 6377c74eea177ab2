/*
 * Keeps the shield's durability and its two prices, and changes them on level starts, hits,
 * purchases and skill upgrades. LoadStats sets all three from the stat record, so the other
 * methods have nothing useful to work on until it has run. Repair and Upgrade take coins from the
 * player record, and Upgrade goes back through LoadStats for its new values. Results leave as
 * events on the action bus, so the shield needs no knowledge of the buttons and visuals that
 * follow it.
 */
#include "combat/shield/Shield.h"

#include "combat/shield/ShieldBonusReceiver.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "data/stats/ShieldStatSO.h"
#include "engine/log/Log.h"
#include "flow/GameController.h"
#include "flow/GameState.h"
#include "foundation/ActionIds.h"

namespace Tavrin::Plumeward {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

void Call(const ShieldCallback& callback) {
  // Calling an empty std::function throws, so callers may pass nullptr only because of this test.
  if (callback) callback();
}

// The player record that pays, or null (and an error naming `operation`).
UserDataHandler* Payer(const char* operation) {
  UserDataHandler* record = UserDataHandler::Ins();
  if (!record) Engine::Log::Error("[Shield] ", operation, ": no player record");
  return record;
}

}  // namespace

// A shield without this component on its object is never invincible, since TakeDamage treats a
// null reference as no booster.
void Shield::Awake() { m_bonusReceiver = GetComponent<ShieldBonusReceiver>(); }

void Shield::RegisterEvents() {
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnUpgradeSkill);
}

void Shield::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPGRADE_SKILL, m_OnUpgradeSkill);
}

// Not clamped: 10 left of 100, hit for 30, gives -0.2. A caller that needs 0 to 1 clamps it
// itself, as ShieldVisual::WearStage does.
float Shield::DurabilityRemainingRate() const { return m_shieldStat ? m_durability / m_shieldStat->durability : 0; }

void Shield::LoadStats() {
  ShieldStatSO* stat = m_shieldStat;
  if (!stat) return;
  stat->Load();
  m_durability = stat->durability;
  // Worked out from the record's own base price, so whatever earlier repairs added to
  // m_repairPrice is dropped here.
  m_repairPrice = Stat::AddSteps(stat->repairPrice, stat->repairPriceUp, stat->level);
  m_upgradePrice = stat->upgradePrice;
}

void Shield::Repair(const ShieldCallback& RepairSuccess, const ShieldCallback& RepairFailed) {
  ShieldStatSO* stat = m_shieldStat;
  if (!stat || m_durability >= stat->durability) return;
  UserDataHandler* record = Payer("Repair");
  if (!record) return;
  if (!record->IsEnoughCoin(m_repairPrice)) {
    Call(RepairFailed);
    return;
  }
  record->coin -= m_repairPrice;
  record->SaveData();
  // The step goes on top of the price just paid, not the record's base, so it builds up over
  // repeated repairs until LoadStats runs again.
  m_repairPrice = Stat::AddSteps(m_repairPrice, stat->repairPriceUp, stat->level);
  m_durability = stat->durability;
  Call(RepairSuccess);
  // Posted after the price and durability are set, so a listener that reads the shield sees the
  // repaired state.
  ActionManagerExtension::PostActionEvent(this, GameplayAction::REPAIR_SHIELD);
}

void Shield::Upgrade(const ShieldCallback& UpgradeSuccess, const ShieldCallback& UpgradeFailed) {
  ShieldStatSO* stat = m_shieldStat;
  // Charged and then refused by the record, the coins would be lost.
  if (!stat || stat->IsMaxLevel()) return;
  UserDataHandler* record = Payer("Upgrade");
  if (!record) return;
  if (!record->IsEnoughCoin(m_upgradePrice)) {
    Call(UpgradeFailed);
    return;
  }
  // In memory only: the record's upgrade saves the player record with it.
  record->coin -= m_upgradePrice;
  stat->Upgrade(
      [&] {
        // Has to come before the callback, because a button's callback redraws from the new
        // upgrade price. It also refills the durability, so an upgrade includes a full repair.
        LoadStats();
        Call(UpgradeSuccess);
        ActionManagerExtension::PostActionEvent(this, GameplayAction::UPGRADE_SHEILD);
      },
      nullptr);
}

int Shield::GetShieldPrice(int originalPrice, PassiveSkillType affectedType) {
  // The same reduction as the guns' prices.
  const DataGroup* data = DataGroup::Ins();
  // Without a data group there is no reduction to look up, and the price passes through unchanged.
  return data ? data->GetRealGunPrice(originalPrice, affectedType) : originalPrice;
}

void Shield::UpdateShieldUpgradePrice() {
  m_upgradePrice = GetShieldPrice(m_upgradePrice, PassiveSkillType::REDUCE_UPGRADE_PRICE);
}

void Shield::OnUpgradeSkill(const Engine::Payload&) { UpdateShieldUpgradePrice(); }

void Shield::TakeDamage(float damage) {
  // Once play has stopped, further hits end here, so they neither lower the durability nor post
  // another event.
  if (!GameController::IsPlaying()) return;
  if (const ShieldBonusReceiver* bonus = m_bonusReceiver.Get(); bonus && bonus->IsInvincibleShieldActived()) return;
  m_durability -= damage;
  // Exactly 0 counts as broken: 30 damage posts Gameover with 30 left, but SHIELD_HITTED with 31
  // left.
  if (m_durability > 0)
    ActionManagerExtension::PostActionEvent(this, GameplayAction::SHIELD_HITTED);
  else
    ActionManagerExtension::PostActionEvent(this, GameState::Gameover);
}

}  // namespace Tavrin::Plumeward
