#pragma once
// The collected-skill charges of this run (in memory: lost when the game
// ends) and the skill controllers, one per SkillCollectedType. A kept single
// instance; while it lives it answers InterfaceSlot<ISkillControllers>, so
// enemies freeze and slow with its controllers.
//
// m_skillControllers is set before the manager's object first becomes
// active. At creation every kind of a present controller gets an entry of 0
// charges, in the controllers' order, which is the order SkillCollecteds()
// lists them in, and each controller's end of active time takes one charge
// (RemoveSkill through OnStopWithType). Firing takes none.
//
// AddSkill adds to a kind below its capacity even past it (2 + 2 with
// capacity 3 gives 4); at or above it nothing is added. Without the kind's
// asset there is no capacity and nothing is refused.
//
// A level that ends (game state Gameover or Completed on the bus, listened
// to while enabled) force-stops every controller: no charge is taken.
#include <utility>
#include <vector>

#include "data/UserDataRecords.h"
#include "engine/core/Object.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionManagerExtension.h"
#include "foundation/Singleton.h"
#include "progression/ISkillControllers.h"
#include "progression/SkillController.h"

namespace Tavrin::Plumeward {

class SkillCollectedManager : public Singleton<SkillCollectedManager>,
                              public ISkillControllers,
                              public ActionEventDispatcher::IActionEventDispatcher {
 public:
  using Charges = std::vector<std::pair<SkillCollectedType, int>>;

  SkillCollectedManager();

  std::vector<Engine::Ref<SkillController>> m_skillControllers;

  // Kind and charges, in the controllers' order.
  const Charges& SkillCollecteds() const { return m_skillCollecteds; }

  // The first controller of that kind, or null.
  SkillController* GetSkillController(SkillCollectedType type) override;
  void AddSkill(SkillCollectedType type, int amount) override;
  // One charge fewer (no lower bound); nothing without an entry.
  void RemoveSkill(SkillCollectedType type);
  // 0 without an entry.
  int GetInGameSkillAmount(SkillCollectedType type) const;
  bool IsExist(SkillCollectedType type) const;
  bool IsMaxCapacity(SkillCollectedType type) const;
  void Stop(SkillCollectedType type);
  void StopAll();
  void ClearAll() { m_skillCollecteds.clear(); }
  // A debugging aid: five charges, each of a kind drawn at random.
  void AddRandomSkillForTest();

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  void RegisterEvents() override;
  void UnregisterEvents() override;

 private:
  const SkillController* FindController(SkillCollectedType type) const;
  std::pair<SkillCollectedType, int>* Entry(SkillCollectedType type);
  const std::pair<SkillCollectedType, int>* Entry(SkillCollectedType type) const;
  void OnLevelEnded(const Engine::Payload&) { StopAll(); }

  Charges m_skillCollecteds;
  ActionEventDispatcher::EventHandler m_OnLevelEnded;
  bool m_claimed = false;  // this instance holds the single-instance slot
};

}  // namespace Tavrin::Plumeward
