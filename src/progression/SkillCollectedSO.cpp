#include "progression/SkillCollectedSO.h"

namespace Tavrin::Plumeward {

void SkillCollectedSO::Validate(const AssetCheck& check) const {
  check.NonNegative("timeTrigger", timeTrigger);
  check.NonNegative("cooldownTime", cooldownTime);
  // A capacity of 0 would never hold a charge.
  check.Positive("capacity", capacity);
  check.NotEmpty("skillIcon", skillIcon);
  check.NotEmpty("triggerSoundFx", triggerSoundFx);
}

}  // namespace Tavrin::Plumeward
