#pragma once
// The stats of a collected skill: how long a fired charge stays active, the
// cooldown from the moment of firing, and how many charges the player can hold.
#include <string>

#include "data/assets/AssetCheck.h"

namespace Tavrin::Plumeward {

class SkillCollectedSO {
 public:
  SkillCollectedSO() = default;
  SkillCollectedSO(const SkillCollectedSO&) = default;
  SkillCollectedSO& operator=(const SkillCollectedSO&) = default;
  // Polymorphic: a rain skill's controller looks for the RainOfBulletSO behind its stat.
  virtual ~SkillCollectedSO() = default;

  float timeTrigger = 0;   // seconds active
  float cooldownTime = 0;  // seconds
  int capacity = 0;        // charges at or above which no more are added
  std::string skillIcon;       // sprite name
  std::string triggerSoundFx;  // audio clip name

  template <class V>
  void Visit(V& v) {
    v("timeTrigger", timeTrigger);
    v("cooldownTime", cooldownTime);
    v("capacity", capacity);
    v("skillIcon", skillIcon);
    v("triggerSoundFx", triggerSoundFx);
  }
  void Validate(const AssetCheck& check) const;
};

}  // namespace Tavrin::Plumeward
