/*
 * Shows the shield's state by two routes. Hits arrive as SHIELD_HITTED events and spawn a pooled
 * effect, while wear is read from the shield each frame and turned into a wall sprite by
 * WearStage.
 */
#include "combat/shield/ShieldVisual.h"

#include <algorithm>
#include <cmath>

#include "combat/shield/Shield.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/ActionIds.h"
#include "pooling/PoolersManager.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

void ShieldVisual::Awake() { m_shield = GetComponent<Shield>(); }

void ShieldVisual::RegisterEvents() {
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::SHIELD_HITTED, m_OnShieldHitted);
}

void ShieldVisual::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::SHIELD_HITTED, m_OnShieldHitted);
}

void ShieldVisual::OnShieldHitted(const Engine::Payload&) {
  if (Cistern::PoolersManager* pools = Cistern::PoolersManager::Ins())
    pools->Spawn(Cistern::PoolerTarget::NONE, hitEffectPoolKey, transform().position());
}

int ShieldVisual::WearStage(float durabilityRemainingRate) const {
  const int stages = static_cast<int>(wearStages.size());
  if (stages == 0) return -1;
  // The clamp matters after a hit that overshoots, when the rate is below 0.
  const float worn = 1 - std::clamp(durabilityRemainingRate, 0.0f, 1.0f);
  // With 4 stages and 60 % left, 0.4 x 4 = 1.6 gives stage 1. With nothing left the product is 4,
  // which min brings back to the last index, 3.
  return std::min(stages - 1, static_cast<int>(std::floor(worn * static_cast<float>(stages))));
}

// Polled: durability changes on hits, repairs, upgrades and level starts alike,
// and a sprite is set only when the stage changes.
void ShieldVisual::LateUpdate() {
  const Shield* shield = m_shield.Get();
  Engine::SpriteRenderer* renderer = wall.Get();
  if (!shield || !renderer) return;
  const int stage = WearStage(shield->DurabilityRemainingRate());
  // A negative stage means no looks were authored, and the wall keeps its sprite. As m_shownStage
  // starts at -1, the first valid stage is always applied.
  if (stage < 0 || stage == m_shownStage) return;
  m_shownStage = stage;
  renderer->SetSprite(wearStages[static_cast<size_t>(stage)]);
}

}  // namespace Tavrin::Plumeward
