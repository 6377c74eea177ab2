#pragma once
// A drop object, taken from its pool where an enemy died and granted in that
// same step: Init draws the amount and triggers at once. Each subclass runs
// the base Init first and then Trigger().
//
// Trigger grants (TriggerHandle) and then the object leaves: at once, or, when
// it carries an EffectPlayback (the pick-up the player sees), once that has
// played, which deactivates it. Either way it is back in its pool afterwards.
// Without its CollectableSO it grants nothing and stays active.
#include "engine/core/Component.h"
#include "progression/CollectableSO.h"

namespace Tavrin::Plumeward {

class Collectable : public Engine::Component {
 public:
  // The catalogue's asset; it outlives every drop object.
  const CollectableSO* m_stat = nullptr;

  int bonus() const { return m_bonus; }
  int bonusMultier() const { return m_bonusMultier; }

  // m_bonusMultier = bonusMultier; with m_stat, m_bonus drawn from
  // [minBonus, maxBonus) (equal bounds give that bound).
  virtual void Init(int bonusMultier);
  virtual void TriggerHandle() {}
  virtual void Trigger();

 protected:
  int m_bonus = 0;
  int m_bonusMultier = 0;
};

}  // namespace Tavrin::Plumeward
