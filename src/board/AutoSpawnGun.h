#pragma once
// Buys and places one unit every spawn period while switched on: the most
// advanced unlocked gun the player can afford at its listed price (the
// passive-skill reduction of a purchase by hand does not apply). The countdown
// restarts every period whether or not a unit was bought (board full, a unit
// carried or merging, the game not playing, too few coins): a purchase is
// never held back for the moment it becomes possible.
//
// A gun first reached by a merge becomes a candidate 2 seconds later (the
// board posts GUN_UNLOCKED before it records the unlock); game over, level
// completion and disabling cancel that refresh. The player's choice is kept in
// the record's setting isAutoSpawnGun and read again at each level start.
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handler.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Plumeward {

class GunStatSO;
class NodeItem;

class AutoSpawnGun : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  static constexpr float kUnlockRefreshDelay = 2;

  float spawnPeriod = 10;  // seconds between two attempts
  // Whether it is on, and the icon name of the gun just bought ("" for none).
  Engine::Event<bool, std::string_view> OnUpdateUI;
  // The countdown over the spawn period: from 1 down to 0, back to 1 after each attempt.
  Engine::Event<float> OnCooldown;

  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override;
  void Update() override;
  bool ReceiveMessage(std::string_view method) override;

  void RegisterEvents() override;
  void UnregisterEvents() override;

  // Each level start and replay.
  void Init();
  void UpdateGunUnlockeds();
  void UpdateGunUnlockeds(const NodeItem* nodeItem);
  // The HUD button: on becomes off and back, with a fresh full period.
  void AutoSpawnTrigger();
  void SpawnGun();
  // The highest unlocked gun whose listed price the player can pay; -1 for none.
  int GetGunNeededId() const;
  bool IsCoinValid(int coin) const;

  bool active() const { return m_active; }
  float Progress() const { return spawnPeriod > 0 ? m_countdown / spawnPeriod : 0; }

 private:
  void OnStarting(const Engine::Payload&) { Init(); }
  void OnGunUnlocked(const Engine::Payload& payload);
  void OnLevelEnded(const Engine::Payload&) { CancelInvoke("UpdateGunUnlockeds"); }

  std::vector<GunStatSO>* m_gunList = nullptr;
  std::map<int, GunStatSO*> m_unlocked;
  bool m_active = false;
  float m_countdown = 0;

  ActionEventDispatcher::EventHandler m_OnStarting{this, &AutoSpawnGun::OnStarting};
  ActionEventDispatcher::EventHandler m_OnGunUnlocked{this, &AutoSpawnGun::OnGunUnlocked};
  ActionEventDispatcher::EventHandler m_OnLevelEnded{this, &AutoSpawnGun::OnLevelEnded};
};

}  // namespace Tavrin::Plumeward
