#pragma once
// A chest: a new unopened chest is stored through the BundleReward on the same
// object (found at creation), its coins multiplied by the kill's multiplier.
// The drawn amount is not used.
#include "engine/core/Object.h"
#include "progression/Collectable.h"

namespace Tavrin::Plumeward {

class BundleReward;

class ChestCollectable : public Collectable {
 public:
  void Awake() override;
  void Init(int bonusMultier) override;
  void TriggerHandle() override;

 private:
  Engine::Ref<BundleReward> m_bundleReward;
};

}  // namespace Tavrin::Plumeward
