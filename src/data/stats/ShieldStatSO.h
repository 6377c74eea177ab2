#pragma once
// The shield's stat record, saved as the player record's shieldStat text.
// Its level is not clamped by an upgrade: only the upgrade flow's max-level test
// stops it.
#include <array>
#include <string>
#include <string_view>

#include "data/assets/AssetCheck.h"
#include "data/stats/Stat.h"

namespace Tavrin::Plumeward {

class ShieldStatSO : public Stat {
 public:
  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 1> kOptionalKeys{{"durabilityUpFactor"}};

  float durability = 0;  // full durability
  int level = 0;
  int maxLevel = 0;
  int repairPrice = 0;
  int upgradePrice = 0;
  float durabilityUp = 0;
  int repairPriceUp = 0;
  int upgradePriceUp = 0;
  float durabilityUpFactor = 2;

  // Durability step at the current level.
  float DurabilityUp() const;
  // At the next level: what the next upgrade adds, as the upgrade button shows it.
  float DurabilityUpInfo() const;

  using Stat::Load;
  using Stat::Save;
  // Overwrites this record from shieldStat.stat when the player record has a
  // non-empty one; otherwise changes nothing.
  void Load() override;
  // Replaces the player record's shieldStat by a new locked entry holding
  // ToJson(), then writes the whole player record.
  void Save() override;

  // Upgrade price by the old level, durability by DurabilityUpInfo, then level + 1.
  void UpgradeCore() override;
  // Upgrades until the maximum level, calling OnUpgrade after each; saves nothing.
  void UpgradeToMax(const StatCallback& OnUpgrade) override;
  bool IsMaxLevel() const override { return level >= maxLevel; }
  std::string ToJson() const override;

  // repairPrice grows by repairPriceUp × level.
  void Repair();

  // What any state of the record, authored or saved, must satisfy.
  void CheckState(const AssetCheck& check) const;
  // The authored asset: CheckState plus a growth factor within 1..1000.
  void Validate(const AssetCheck& check) const;

  template <class V>
  void Visit(V& v) {
    VisitStat(v);
    v("durability", durability);
    v("level", level);
    v("maxLevel", maxLevel);
    v("repairPrice", repairPrice);
    v("upgradePrice", upgradePrice);
    v("durabilityUp", durabilityUp);
    v("repairPriceUp", repairPriceUp);
    v("upgradePriceUp", upgradePriceUp);
    v("durabilityUpFactor", durabilityUpFactor);
  }
};

}  // namespace Tavrin::Plumeward
