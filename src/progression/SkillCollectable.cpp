/*
 * Grants random skill charges as soon as the drop is initialised and announces them after a delay.
 * The delayed call is scheduled by name and comes back through ReceiveMessage; if the object is
 * disabled first, OnDisable makes the announcement instead.
 */
#include "progression/SkillCollectable.h"

#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "foundation/Helper.h"
#include "progression/ISkillControllers.h"

namespace Tavrin::Plumeward {
namespace {

constexpr std::string_view kUpdateSkillCollected = "UpdateSkillCollected";

}  // namespace

void SkillCollectable::Init(int bonusMultier) {
  Collectable::Init(bonusMultier);
  Trigger();
}

void SkillCollectable::TriggerHandle() {
  if (ISkillControllers* skills = InterfaceSlot<ISkillControllers>::Get())
    for (int i = 0; i < m_bonus; ++i) skills->AddSkill(Helper::GetRandomEnum<SkillCollectedType>(), 1);
  // Scheduled even when no charge could be added.
  Invoke(kUpdateSkillCollected, kUpdateDelay);
}

void SkillCollectable::UpdateSkillCollected() {
  ActionEventDispatcher::ActionManagerExtension::PostActionEvent(
      this, ActionEventDispatcher::GameplayAction::SKILL_COLLECTED_UPDATE);
}

void SkillCollectable::OnDisable() {
  // Only a pending call is made up for here, so an update already delivered is not posted twice.
  if (!IsInvoking(kUpdateSkillCollected)) return;
  CancelInvoke(kUpdateSkillCollected);
  UpdateSkillCollected();
}

bool SkillCollectable::ReceiveMessage(std::string_view method) {
  // Other names belong to the base, whose messages would otherwise be lost.
  if (method != kUpdateSkillCollected) return Collectable::ReceiveMessage(method);
  UpdateSkillCollected();
  return true;
}

}  // namespace Tavrin::Plumeward
