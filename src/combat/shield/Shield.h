#pragma once
// The wall that protects the player's side. Enemies wear its durability down
// through IDamageable; at zero or below the level is lost (the game state
// Gameover is posted; the game controller ends the level). Coins repair it to
// full or upgrade it to the next level of its stat record.
//
// The game controller calls Init at every level start and replay. Until then,
// and whenever the stat record is missing, the shield holds nothing.
//
// Repair and Upgrade charge first, then change, save the player record, run
// the success callback, then post their event; too few coins run the failure
// callback and change nothing. Either callback may be empty, and may destroy
// the shield. A repair of a full shield, and an upgrade at the maximum level,
// do nothing at all: no coins are taken and neither callback runs.
#include <functional>

#include "combat/guns/IDamageable.h"
#include "data/stats/PassiveSkillSO.h"
#include "engine/core/Component.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Plumeward {

class ShieldBonusReceiver;
class ShieldStatSO;

using ShieldCallback = std::function<void()>;

class Shield : public Engine::Component, public IDamageable, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  // The authored stat record, shared with the catalogue that owns it (which
  // outlives every scene). Null: the shield does nothing.
  ShieldStatSO* ShieldStat() const { return m_shieldStat; }
  void SetShieldStat(ShieldStatSO* stat) { m_shieldStat = stat; }

  float durability() const { return m_durability; }
  // durability / full durability: 1 when full, 0 or below when broken; 0
  // without a stat record.
  float DurabilityRemainingRate() const;
  int RepairPrice() const { return m_repairPrice; }
  int UpgradePrice() const { return m_upgradePrice; }

  void Init() { LoadStats(); }
  // Reloads the record from the player record, refills the shield and resets
  // both prices (any skill reduction of the upgrade price is dropped).
  void LoadStats();

  void Repair(const ShieldCallback& RepairSuccess, const ShieldCallback& RepairFailed);
  void Upgrade(const ShieldCallback& UpgradeSuccess, const ShieldCallback& UpgradeFailed);

  // originalPrice less the passive skill's bonus on it, the bonus rounded half
  // to even (12.5 off 125 gives 113); never below 0.
  static int GetShieldPrice(int originalPrice, PassiveSkillType affectedType);
  // Reduces the current, maybe already reduced, upgrade price once more.
  void UpdateShieldUpgradePrice();

  // Ignored unless the game is playing, and while the invincible-shield booster
  // runs. Posts SHIELD_HITTED while durability stays above 0, else Gameover.
  void TakeDamage(float damage) override;

  void Awake() override;
  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  void RegisterEvents() override;
  void UnregisterEvents() override;

 private:
  void OnUpgradeSkill(const Engine::Payload& payload);

  ShieldStatSO* m_shieldStat = nullptr;
  Engine::Ref<ShieldBonusReceiver> m_bonusReceiver;
  float m_durability = 0;
  int m_upgradePrice = 0;
  int m_repairPrice = 0;
  ActionEventDispatcher::EventHandler m_OnUpgradeSkill{this, &Shield::OnUpgradeSkill};
};

}  // namespace Tavrin::Plumeward
