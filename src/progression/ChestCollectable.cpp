/*
 * Turns a chest drop into a stored chest: Init triggers at once, and TriggerHandle passes the
 * multiplier on to the BundleReward.
 */
#include "progression/ChestCollectable.h"

#include "progression/BundleReward.h"

namespace Tavrin::Plumeward {

void ChestCollectable::Awake() { m_bundleReward = GetComponent<BundleReward>(); }

void ChestCollectable::Init(int bonusMultier) {
  // Must come before Trigger, or TriggerHandle would read the multiplier left from the object's
  // previous use.
  Collectable::Init(bonusMultier);
  Trigger();
}

void ChestCollectable::TriggerHandle() {
  if (BundleReward* reward = m_bundleReward.Get()) reward->GetReward(m_bonusMultier);
}

}  // namespace Tavrin::Plumeward
