#pragma once
// One booster: a repeating action whose stamp is the moment of the last
// purchase, and whose period is the booster's duration (stat->timeTrigger) in
// seconds of the device's wall clock. Active while the stamp says it runs;
// `m_isActive` is rebuilt from the stamp at the first start (after the player
// record is loaded) and at every UpdateAction, which runs only then and when a
// list or shop entry is bound to it: nothing checks it every frame.
//
// UpdateAction: running (whole seconds since the stamp below the duration):
// OnBoosterRunning(remaining seconds, always above 0), then onActionWaiting
// (which activates it), then SKILL_BOOSTER_UPDATE on the bus. Over, or no
// stamp: onActionReached (which deactivates it), nothing posted, the stamp
// left as it is. A clock moved back makes a running booster last longer; moved
// forward, it is found over at its next check.
//
// Set `type` and `stat` before the object is first active (Awake reads stat).
#include "engine/core/Handler.h"
#include "foundation/RepeatingAction.h"
#include "progression/BoosterSO.h"
#include "progression/IBoosterTimer.h"

namespace Tavrin::Plumeward {

class BoosterController : public RepeatingAction, public IBoosterTimer {
 public:
  BoosterType type = BoosterType::DOUBLE_GUN_DAMAGE;
  // The catalogue's asset; null leaves the booster unsold and never running.
  const BoosterSO* stat = nullptr;
  // The remaining seconds, when UpdateAction finds it running.
  Engine::Event<double> OnBoosterRunning;

  bool IsActive() const { return m_isActive; }
  void ActiveBooster() { m_isActive = true; }
  void DeactiveBooster() { m_isActive = false; }

  void UpdateAction() override;
  const BoosterSO* Stat() const override { return stat; }
  void SetTimeAction() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool m_isActive = false;
};

}  // namespace Tavrin::Plumeward
