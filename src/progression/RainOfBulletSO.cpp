/*
 * Checks the rain's own fields after those of the base skill.
 */
#include "progression/RainOfBulletSO.h"

namespace Tavrin::Plumeward {

void RainOfBulletSO::Validate(const AssetCheck& check, const std::vector<std::string>& poolKeys) const {
  SkillCollectedSO::Validate(check);
  check.Positive("numberOfBullet", numberOfBullet);
  check.NonNegative("damage", damage);
  // Above 1, the reduction could exceed the damage and GetRealDamage would go negative.
  check.InRange("damageMissRange", damageMissRange, 0, 1);
  check.Reference("bulletPoolKey", bulletPoolKey, poolKeys, "pool");
}

}  // namespace Tavrin::Plumeward
