#pragma once
// One passive skill's stat record; its id is its index in the skill shop list.
// Saved as the `stat` text of the player record's skillStats entry of that id.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "data/assets/AssetCheck.h"
#include "data/stats/Stat.h"
#include "engine/core/EnumNames.h"

namespace Tavrin::Plumeward {

// What a passive skill's bonus applies to.
enum class PassiveSkillType {
  CRIT_DAMAGE_UP = 0,
  REDUCE_UPGRADE_PRICE = 1,  // gun and shield upgrade prices
  REDUCE_BUYING_PRICE = 2,
  INCREASE_ENEMY_BONUS = 3,  // coins of a dropped coin
  GUN_DAMAGE_UP = 4,
};

}  // namespace Tavrin::Plumeward

namespace Tavrin::Engine {

template <>
struct EnumNames<Plumeward::PassiveSkillType> {
  using E = Plumeward::PassiveSkillType;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::CRIT_DAMAGE_UP, "CRIT_DAMAGE_UP"},
      {E::REDUCE_UPGRADE_PRICE, "REDUCE_UPGRADE_PRICE"},
      {E::REDUCE_BUYING_PRICE, "REDUCE_BUYING_PRICE"},
      {E::INCREASE_ENEMY_BONUS, "INCREASE_ENEMY_BONUS"},
      {E::GUN_DAMAGE_UP, "GUN_DAMAGE_UP"},
  });
};

}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class PassiveSkillSO : public Stat {
 public:
  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 0> kOptionalKeys{{}};

  PassiveSkillType type = PassiveSkillType::CRIT_DAMAGE_UP;
  float bonusRate = 0;  // the bonus as a fraction of the value it applies to
  std::string description;
  int maxLevel = 0;
  int level = 0;
  int upgradePrice = 0;
  float bonusRateUp = 0;  // added per upgrade
  int upgradePriceUp = 0;

  float GetBonusValue(float value) const { return bonusRate * value; }

  using Stat::Load;
  using Stat::Save;
  // Overwrites this record from skillStats[statId].stat when the player record
  // has a non-empty one; otherwise changes nothing.
  void Load(int statId) override;
  // Stores ToJson() as skillStats[statId].stat (nothing if that entry is missing),
  // then writes the whole player record.
  void Save(int statId) override;

  // A flat bonus step, the level (held at maxLevel), then the price by the new level.
  void UpgradeCore() override;
  // Upgrades until the maximum level; OnUpgrade is not called and nothing is saved.
  void UpgradeToMax(const StatCallback& OnUpgrade) override;
  bool IsMaxLevel() const override { return level >= maxLevel; }
  std::string ToJson() const override;

  // What any state of the record, authored or saved, must satisfy.
  void CheckState(const AssetCheck& check) const;
  // The authored asset: CheckState plus a bonus and a step within 0..1, and a price
  // reduction of at most the whole price at maxLevel.
  void Validate(const AssetCheck& check) const;

  template <class V>
  void Visit(V& v) {
    VisitStat(v);
    v("type", type);
    v("bonusRate", bonusRate);
    v("description", description);
    v("maxLevel", maxLevel);
    v("level", level);
    v("upgradePrice", upgradePrice);
    v("bonusRateUp", bonusRateUp);
    v("upgradePriceUp", upgradePriceUp);
  }
};

}  // namespace Tavrin::Plumeward
