#pragma once
// The collected skills as the enemies and the drops see them: per kind, a
// controller whose trigger and stop events freeze or slow them, and the
// charges a drop adds. The collected-skill manager fills
// InterfaceSlot<ISkillControllers> while it lives; without it no skill ever
// runs, so nothing is frozen or slowed, and no charge is added.
#include "data/UserDataRecords.h"
#include "engine/core/Handler.h"
#include "foundation/InterfaceSlot.h"

namespace Tavrin::Plumeward {

class ISkillController {
 public:
  virtual ~ISkillController() = default;
  // Raised when the skill is fired, and when its active time ends.
  virtual Engine::Event<>& OnSkillTriggered() = 0;
  virtual Engine::Event<>& OnStop() = 0;
  virtual bool IsTriggered() const = 0;
};

class ISkillControllers {
 public:
  virtual ~ISkillControllers() = default;
  // The controller of that kind, or null. Use it at once; keep no pointer to it.
  virtual ISkillController* GetSkillController(SkillCollectedType type) = 0;
  // Adds `amount` charges of that kind; nothing when it is at its capacity.
  virtual void AddSkill(SkillCollectedType type, int amount) = 0;
};

// The running manager's controller of that kind, or null while there is none.
inline ISkillController* FindSkillController(SkillCollectedType type) {
  ISkillControllers* skills = InterfaceSlot<ISkillControllers>::Get();
  return skills ? skills->GetSkillController(type) : nullptr;
}

}  // namespace Tavrin::Plumeward
