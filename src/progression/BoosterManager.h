#pragma once
// The boosters of the game: a kept single instance listing one controller per
// booster, in the order of the HUD list. It answers IBoosterQuery (filling
// InterfaceSlot<IBoosterQuery> while it lives), so the bonus receivers ask it
// whether a booster runs.
#include <vector>

#include "engine/core/Object.h"
#include "foundation/Singleton.h"
#include "progression/BoosterController.h"
#include "progression/IBoosterQuery.h"

namespace Tavrin::Plumeward {

class BoosterTableSO;

class BoosterManager : public Singleton<BoosterManager>, public IBoosterQuery {
 public:
  // Entries may read as empty (a controller destroyed); every query skips them.
  std::vector<Engine::Ref<BoosterController>> boosterControllers;

  // A kept object holding the manager, with one child controller per booster of
  // `table`, each on the table's asset (the table must outlive them). Their first
  // starts wait for the player record to be loaded. Returns the live instance.
  static BoosterManager* Create(const BoosterTableSO& table);

  // The first controller of that type, or null.
  BoosterController* GetBoosterCtr(BoosterType type) const;
  // The active controllers, in list order.
  std::vector<BoosterController*> GetActiveBoosterCtrs() const;
  // The present controllers, in list order.
  std::vector<BoosterController*> GetBoosterCtrs() const;
  bool IsBoosterActive(BoosterType type) const override;
  bool IsHaveBoosterActive() const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Tavrin::Plumeward
