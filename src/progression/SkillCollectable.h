#pragma once
// Collected-skill charges: the drawn amount of single charges, each of a kind
// drawn uniformly (the same kind may come twice; a kind at capacity takes
// none, and the draw is not repeated). Without a skill manager nothing is
// added. SKILL_COLLECTED_UPDATE follows 0.15 s of game time later, for the
// HUD's skill buttons; a drop taken back by its pool before then (a replay, a
// scene unload) posts it as it goes.
#include <string_view>

#include "progression/Collectable.h"

namespace Tavrin::Plumeward {

class SkillCollectable : public Collectable {
 public:
  static constexpr float kUpdateDelay = 0.15f;

  void Init(int bonusMultier) override;
  void TriggerHandle() override;
  // Posts SKILL_COLLECTED_UPDATE (no payload).
  void UpdateSkillCollected();

  void OnDisable() override;
  bool ReceiveMessage(std::string_view method) override;
};

}  // namespace Tavrin::Plumeward
