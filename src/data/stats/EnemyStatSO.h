#pragma once
// One enemy kind's stat record. Never upgraded by the player and never saved:
// its run-time values grow with the player record's current level index. The
// editor-level operations preview that growth while authoring the asset.
#include <array>
#include <string>
#include <string_view>

#include "data/assets/AssetCheck.h"
#include "data/stats/Stat.h"

namespace Tavrin::Plumeward {

class EnemyStatSO : public Stat {
 public:
  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 6> kOptionalKeys{{"damageMissRange", "attackSpeed", "coinBonusMultier", "hpUpFactor", "damageUpFactor", "attackSpeedUpFactor"}};

  float hp = 0;
  float damage = 0;
  float damageMissRange = 0.5f;  // largest fraction randomly taken off an attack
  float moveSpeed = 0;
  float attackSpeed = 0.8f;  // seconds between attacks; also the upper bound of the scaled value
  float minAttackSpeed = 0;
  int editorMaxLevel = 0;
  int editorLevel = 0;
  int coinBonusMultier = 1;
  float hpUpRate = 0;
  float damageUp = 0;
  float attackSpeedUp = 0;  // negative steps shorten the interval
  float hpUpFactor = 2;
  float damageUpFactor = 2;
  float attackSpeedUpFactor = 25;

  // By the player record's curLevelId L (0 without a player record): the base plus
  // step × UpgradeForm(i, factor) for i = 0 .. L.
  float RealHp() const;
  // Each read draws a new miss fraction in [0, damageMissRange] from the engine random source.
  float RealDamage() const;
  // Held within [minAttackSpeed, attackSpeed].
  float RealAttackSpeed() const;

  // Preview by editorLevel: the base plus the steps for i = 0 .. editorLevel - 1;
  // no random part, no bounds.
  float RealHpEditor() const;
  float RealDamageEditor() const;
  float RealAttackSpeedEditor() const;
  // Remembers hp, damage and attackSpeed as the preview's starting values.
  void TrackingStats();
  // Puts the remembered starting values back.
  void LoadOrigianlStats();

  using Stat::Upgrade;
  // Preview one level up (starting values remembered at editor level 0); the
  // callbacks are not used.
  void Upgrade(const StatCallback& Success, const StatCallback& Failed) override;
  // editorLevel + 1, then hp, damage and attackSpeed from the starting values
  // (attackSpeed raised to minAttackSpeed).
  void UpgradeCore() override;
  // From the current values as the start, previews every level up to the maximum.
  void UpgradeToMax(const StatCallback& OnUpgrade) override;
  bool IsMaxLevel() const override { return editorLevel >= editorMaxLevel; }
  std::string ToJson() const override;

  void Validate(const AssetCheck& check) const;

  template <class V>
  void Visit(V& v) {
    VisitStat(v);
    v("hp", hp);
    v("damage", damage);
    v("damageMissRange", damageMissRange);
    v("moveSpeed", moveSpeed);
    v("attackSpeed", attackSpeed);
    v("minAttackSpeed", minAttackSpeed);
    v("editorMaxLevel", editorMaxLevel);
    v("editorLevel", editorLevel);
    v("coinBonusMultier", coinBonusMultier);
    v("hpUpRate", hpUpRate);
    v("damageUp", damageUp);
    v("attackSpeedUp", attackSpeedUp);
    v("hpUpFactor", hpUpFactor);
    v("damageUpFactor", damageUpFactor);
    v("attackSpeedUpFactor", attackSpeedUpFactor);
  }

 private:
  float m_staringHp = 0;
  float m_staringAttackSpeed = 0;
  float m_staringDamage = 0;
};

}  // namespace Tavrin::Plumeward
