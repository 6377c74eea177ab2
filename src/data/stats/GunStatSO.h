#pragma once
// One gun's stat record; its id in the game is its index in the gun shop list,
// which is also the level of the unit carrying it on the board. Saved as the
// `stat` text of the player record's gunStats entry of that id.
#include <array>
#include <string>
#include <string_view>

#include "data/assets/AssetCheck.h"
#include "data/stats/Stat.h"

namespace Tavrin::Plumeward {

class GunStatSO : public Stat {
 public:
  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 4> kOptionalKeys{{"minFireRate", "fireRateUpFactor", "damageUpFactor", "critRateUpFactor"}};

  int numberOfBullets = 0;  // shots per firing
  std::string poolKey;      // pool of the board item carrying this gun
  float damage = 0;
  float damageMissRange = 0;  // largest fraction randomly taken off a hit
  float fireRate = 0;         // seconds between firings
  float minFireRate = 0.05f;
  float critRate = 0;  // chance, against a uniform draw in [0, 1]
  int maxLevel = 0;
  int level = 0;
  int buyingPrice = 0;
  int upgradePrice = 0;
  float fireRateUp = 0;
  float dmgUp = 0;
  float critRateUp = 0;
  int buyingPriceUp = 0;
  int upgradePriceUp = 0;
  float fireRateUpFactor = 2;
  float damageUpFactor = 6;
  float critRateUpFactor = 10;

  // Steps at the current level.
  float DmgUp() const;
  float FireRateUp() const;
  float CritUp() const;
  // Steps at the next level: what the next upgrade adds.
  float DmgUpInfo() const;
  float FireRateUpInfo() const;
  float CritUpInfo() const;

  using Stat::Load;
  using Stat::Save;
  // Overwrites this record from gunStats[statId].stat when the player record has
  // a non-empty one that this record has not read or written already; otherwise
  // changes nothing, so a raise of the buying price kept in memory survives.
  void Load(int statId) override;
  // Stores ToJson() as gunStats[statId].stat (nothing if that entry is missing),
  // then writes the whole player record.
  void Save(int statId) override;

  // One level up: prices, level, crit, damage, then fire rate (held at minFireRate).
  void UpgradeCore() override;
  // Upgrades until maxLevel, calling OnUpgrade after each; saves nothing.
  void UpgradeToMax(const StatCallback& OnUpgrade) override;
  bool IsMaxLevel() const override { return level >= maxLevel; }
  std::string ToJson() const override;

  // After each unit bought: buyingPrice grows by buyingPriceUp × level (× 1 at level 0).
  void InscreaseBuyingPrice();

  // What any state of the record, authored or saved, must satisfy.
  void CheckState(const AssetCheck& check) const;
  // The authored asset: CheckState plus what play needs of a start: a crit chance
  // and crit step within 0..1, minFireRate at most fireRate, growth factors 1..1000.
  void Validate(const AssetCheck& check) const;

  template <class V>
  void Visit(V& v) {
    VisitStat(v);
    v("numberOfBullets", numberOfBullets);
    v("poolKey", poolKey);
    v("damage", damage);
    v("damageMissRange", damageMissRange);
    v("fireRate", fireRate);
    v("minFireRate", minFireRate);
    v("critRate", critRate);
    v("maxLevel", maxLevel);
    v("level", level);
    v("buyingPrice", buyingPrice);
    v("upgradePrice", upgradePrice);
    v("fireRateUp", fireRateUp);
    v("dmgUp", dmgUp);
    v("critRateUp", critRateUp);
    v("buyingPriceUp", buyingPriceUp);
    v("upgradePriceUp", upgradePriceUp);
    v("fireRateUpFactor", fireRateUpFactor);
    v("damageUpFactor", damageUpFactor);
    v("critRateUpFactor", critRateUpFactor);
  }

 private:
  std::string m_heldText;  // the saved text last read into or written from this record
};

}  // namespace Tavrin::Plumeward
