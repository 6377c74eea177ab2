/*
 * Draws a drop's amount and carries the object through its grant to its exit. Init stores the
 * values that the subclasses' TriggerHandle reads, so it must run before Trigger.
 */
#include "progression/Collectable.h"

#include "combat/effects/EffectPlayback.h"
#include "engine/core/SceneObject.h"
#include "engine/random/Random.h"

namespace Tavrin::Plumeward {

void Collectable::Init(int bonusMultier) {
  m_bonusMultier = bonusMultier;
  if (m_stat) m_bonus = Engine::Random::Range(m_stat->minBonus, m_stat->maxBonus);
}

void Collectable::Trigger() {
  if (!m_stat) return;
  TriggerHandle();
  // A pick-up that is playing ends the object itself.
  const auto* pickUp = GetComponent<EffectPlayback>();
  // An EffectPlayback that is disabled or inactive is not counted on to end the object, so it is
  // deactivated here.
  if (!pickUp || !pickUp->isActiveAndEnabled()) gameObject().SetActive(false);
}

}  // namespace Tavrin::Plumeward
