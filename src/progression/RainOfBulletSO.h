#pragma once
// A collected skill that fires a volley of pooled bullets at the enemies in range.
#include <string>
#include <vector>

#include "data/assets/AssetCheck.h"
#include "progression/SkillCollectedSO.h"

namespace Tavrin::Plumeward {

class RainOfBulletSO : public SkillCollectedSO {
 public:
  int numberOfBullet = 0;     // bullets per volley
  int damage = 0;             // per bullet, before the random reduction
  float damageMissRange = 0;  // largest fraction, 0..1, taken off a bullet's damage at random
  std::string bulletPoolKey;

  template <class V>
  void Visit(V& v) {
    SkillCollectedSO::Visit(v);
    v("numberOfBullet", numberOfBullet);
    v("damage", damage);
    v("damageMissRange", damageMissRange);
    v("bulletPoolKey", bulletPoolKey);
  }
  // poolKeys: the pool keys a bullet may be taken from.
  void Validate(const AssetCheck& check, const std::vector<std::string>& poolKeys) const;
};

}  // namespace Tavrin::Plumeward
